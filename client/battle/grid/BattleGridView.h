#pragma once

#include "client/core/Namespaces.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "rules/battle/CombatArea.h"

#include <optional>
#include <vector>

namespace client {

class UnitView;

/// On-screen direction in which the rows grow away from the front line.
enum class GridDirection { LeftBottom = 0, RightTop = 1 };

/// One side's grid of diamond cells: turns cells into points and back, draws the outline, takes taps through its
/// collider, and keeps the unit views that stand on it.
class BattleGridView final : public Component {
public:
    static constexpr Vec2 GridElementSize{360, 180};
    static constexpr int GridLineWidth = 2;

    /// The side's area; owned by the battle, or by whoever shows a preview.
    CombatArea* State = nullptr;
    GridSide Side = GridSide::Player;
    GridDirection GrowDirection = GridDirection::LeftBottom;

    /// In the order in which they were added.
    std::vector<Handle<UnitView>> UnitViews;
    Handle<UnitView> lastUsedUnitView;
    Vector2i LatestAttackPosition;

    Vec3 GridPointToLocal(Vector2i cell) const;
    Vec3 GridPointToWorldPoint(Vector2i cell) const;
    Vector2i WorldPointToGridPoint(Vec3 worldPoint) const;

    void Load(CombatArea& area);
    /// Rebuilds the outline and the collider's paths from the layout.
    void GenerateVisibleGrid();

    /// Of the outline; none when there is nothing to draw.
    std::optional<Bounds> GetBounds() const;

    UnitView* GetUnitViewById(int id) const;
    int GetUnitsCount(std::string_view unitName) const;
    void AddUnit(UnitView& view);
    bool RemoveUnit(const UnitView& view);

    /// The first cell, nearest the preferred row and the middle, where a unit of that size fits on the grid without
    /// covering another.
    std::optional<Vector2i> GetFirstAvailableCell(int preferredRow, Vector2i size) const;

    /// The views whose units overlap the rectangle, in list order.
    std::vector<UnitView*> GetUnitsViewsAt(const Bounds2i& bounds) const;

private:
    const BattleGridLayout& Layout() const;
};

} // namespace client
