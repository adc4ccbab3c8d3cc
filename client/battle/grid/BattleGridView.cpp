/*
 * Maps grid cells to positions in the scene and back, draws the grid and keeps track of the unit
 * views on it. Load stores the area and builds the outline mesh and collider from its layout; the
 * conversions read that same layout for depth and GrowDirection for orientation. Searches for a
 * unit or a free cell go through UnitViews, which AddUnit and RemoveUnit maintain, so a unit
 * missing from that list does not block a cell.
 */
#include "client/battle/grid/BattleGridView.h"

#include "client/battle/units/UnitView.h"
#include "engine/drawing/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace client {

namespace {

// Stands in when there is no area or no layout. It lives as long as the program, so Layout() can
// return a reference to it.
const BattleGridLayout NoLayout;

std::int64_t RowTerm(std::int64_t value, std::int64_t rows) {
    // Whole-number division: with 3 rows, values 0 to 2 give 0 and 3 gives 1. Zero rows would
    // otherwise divide by zero.
    return rows == 0 ? 0 : value / rows;
}

/// The nearest whole number, an exact half going to the even one.
int Nearest(float value) {
    // Under the default rounding mode 0.5 becomes 0, while 1.5 and 2.5 both become 2.
    return static_cast<int>(std::nearbyint(static_cast<double>(value)));
}

} // namespace

const BattleGridLayout& BattleGridView::Layout() const {
    return State && State->Layout() ? *State->Layout() : NoLayout;
}

// Lays the cells out as diamonds, each step along x or y moving half an element both across and up
// or down. For LeftBottom, cell (2, 1) lies at half a width right and one and a half heights down.
// With 3 rows its depth is -((2 + 1 + 1) - 0) = -4. Cells with a larger x + y get a lower z.
Vec3 BattleGridView::GridPointToLocal(Vector2i cell) const {
    const float w = GridElementSize.x;
    const float h = GridElementSize.y;
    // In 64 bits, where no cell the server may name can overflow.
    const std::int64_t rows = Layout().MaxY();
    const std::int64_t x = cell.x;
    const std::int64_t y = cell.y;
    switch (GrowDirection) {
    case GridDirection::LeftBottom:
        return {w * static_cast<float>(x - y) * 0.5f, h * static_cast<float>(-(x + y)) * 0.5f,
                static_cast<float>(-((x + y + 1) - RowTerm(y, rows)))};
    case GridDirection::RightTop:
        return {w * static_cast<float>(x + y) * 0.5f, h * static_cast<float>(y - x) * 0.5f,
                static_cast<float>(-((x + (rows - y) + 1) - RowTerm(rows - y, rows)))};
    }
    throw std::logic_error("Not implemented: this grow direction");
}

Vec3 BattleGridView::GridPointToWorldPoint(Vector2i cell) const {
    return GridPointToLocal(cell) + GetObject().Position();
}

// Inverts GridPointToLocal, ignoring depth. For cell (2, 1) in LeftBottom, u is 0.5 and v is -1.5,
// so u - v gives 2 and -(u + v) gives 1. The result may lie outside the layout, which the caller
// has to check, as AttackMarker::OnDrag does.
Vector2i BattleGridView::WorldPointToGridPoint(Vec3 worldPoint) const {
    const Vec3 origin = GetObject().Position();
    const float u = (worldPoint.x - origin.x) / GridElementSize.x;
    const float v = (worldPoint.y - origin.y) / GridElementSize.y;
    switch (GrowDirection) {
    case GridDirection::LeftBottom: return {Nearest(u - v), Nearest(-(u + v))};
    case GridDirection::RightTop: return {Nearest(u - v), Nearest(u + v)};
    }
    throw std::logic_error("Not implemented: this grow direction");
}

void BattleGridView::Load(CombatArea& area) {
    // Set first, because the drawing reads the layout through State.
    State = &area;
    GenerateVisibleGrid();
}

void BattleGridView::GenerateVisibleGrid() {
    constexpr float HalfWidth = GridElementSize.x / 2;
    constexpr float HalfHeight = GridElementSize.y / 2;
    // Equals GridLineWidth * (HalfWidth / HalfHeight) / 2: the sideways shift that goes with half
    // a line width vertically on an edge of this slope.
    constexpr float Slant = ((HalfHeight + GridLineWidth) * (HalfWidth / HalfHeight) - HalfWidth) * 0.5f;

    std::vector<Vec2> vertices;
    std::vector<int> indices;
    std::vector<PolygonCollider::Path> paths;
    for (const Vector2i cell : Layout()) {
        const Vec3 p = GridPointToLocal(cell);
        // Each cell's indices count from its own first vertex: 0 for the first cell, 8 for the
        // second.
        const int s = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {{p.x, p.y + HalfHeight - 1},
                                         {p.x, p.y + HalfHeight + 1},
                                         {p.x + HalfWidth - Slant, p.y},
                                         {p.x + HalfWidth + Slant, p.y},
                                         {p.x, p.y - HalfHeight - 1},
                                         {p.x, p.y - HalfHeight + 1},
                                         {p.x - HalfWidth - Slant, p.y},
                                         {p.x - HalfWidth + Slant, p.y}});
        // Eight triangles, two per edge, join the inner and outer corners into a frame and leave
        // the middle open. The numbers depend on the order of the vertices above, so the two must
        // change together.
        for (const int i : {0, 1, 2, 1, 2, 3, 2, 3, 4, 4, 5, 2, 4, 6, 5, 5, 6, 7, 7, 6, 1, 7, 1, 0})
            indices.push_back(s + i);
        paths.push_back(
            {{p.x - HalfWidth, p.y}, {p.x, p.y + HalfHeight}, {p.x + HalfWidth, p.y}, {p.x, p.y - HalfHeight}});
    }

    // Each drawing adds a path for every usable cell and sets the first ones to the cells; those beyond keep what
    // they had.
    if (auto* collider = GetObject().Get<PolygonCollider>()) {
        std::vector<PolygonCollider::Path> all = collider->Paths();
        all.resize(all.size() + paths.size());
        std::move(paths.begin(), paths.end(), all.begin());
        collider->SetPaths(std::move(all));
    }
    if (auto* renderer = GetObject().Get<MeshRenderer>()) renderer->SetMesh(Mesh(std::move(vertices), indices));
}

std::optional<Bounds> BattleGridView::GetBounds() const {
    const auto* renderer = GetObject().Get<MeshRenderer>();
    if (!renderer) return std::nullopt;
    return renderer->GetBounds();
}

UnitView* BattleGridView::GetUnitViewById(int id) const {
    for (const auto& view : UnitViews) {
        if (view && view->State && view->State->Id == id) return view.Get();
    }
    return nullptr;
}

int BattleGridView::GetUnitsCount(std::string_view unitName) const {
    return static_cast<int>(std::ranges::count_if(
        UnitViews, [&](const Handle<UnitView>& view) { return view && view->State->PrototypeName == unitName; }));
}

void BattleGridView::AddUnit(UnitView& view) {
    UnitViews.emplace_back(view);
}

bool BattleGridView::RemoveUnit(const UnitView& view) {
    // Matches by address, not by unit id. Erasing keeps the order of the others, which
    // SuggestPlayerTurn relies on when it takes the first living unit.
    const auto found = std::ranges::find(UnitViews, &view, &Handle<UnitView>::Get);
    if (found == UnitViews.end()) return false;
    UnitViews.erase(found);
    return true;
}

// Returns the free cell nearest the preferred row, then nearest x = 0, or nothing if units overlap
// every candidate. Rows count from 1 here: 2 prefers y = 1, then y = 0 and y = 2 at equal
// distance. Zero or less starts from the lowest y.
std::optional<Vector2i> BattleGridView::GetFirstAvailableCell(int preferredRow, Vector2i size) const {
    const BattleGridLayout& layout = Layout();
    std::vector<Vector2i> cells(layout.begin(), layout.end());
    const auto rowKey = [preferredRow](Vector2i cell) {
        return preferredRow > 0 ? std::abs(preferredRow - 1 - cell.y) : cell.y;
    };
    // Ties keep the layout's order, so -x comes before +x.
    std::vector<std::size_t> order(cells.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // The index at the end of the key makes every key unique, so the result is fixed although the
    // sort itself is not stable.
    std::ranges::sort(order, [&](std::size_t a, std::size_t b) {
        const auto key = [&](std::size_t i) { return std::tuple(rowKey(cells[i]), std::abs(cells[i].x), i); };
        return key(a) < key(b);
    });

    for (const std::size_t index : order) {
        // Only the units count: a wide unit may be offered a cell from which it reaches past the layout.
        const Vector2i cell = cells[index];
        if (GetUnitsViewsAt(Bounds2i(cell, size)).empty()) return cell;
    }
    return std::nullopt;
}

// Overlap is enough, so a unit wider than one cell is found from any cell it covers.
std::vector<UnitView*> BattleGridView::GetUnitsViewsAt(const Bounds2i& bounds) const {
    std::vector<UnitView*> views;
    for (const auto& view : UnitViews) {
        if (view && view->State->Bounds.Intersects(bounds)) views.push_back(view.Get());
    }
    return views;
}

} // namespace client
