/*
 * Checks how BattleGridView turns cells into points and back, draws its cells as collider paths
 * and finds a free cell for a unit. Each test makes a grid through the fixture, which loads a
 * layout into a combat area and points the view at it. Units are then added as views holding their
 * own combat state.
 */
#include "client/battle/grid/BattleGridView.h"
#include "client/battle/units/UnitView.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "tests/support/HarnessTest.h"

#include <cmath>
#include <limits>

namespace client {
namespace {

using namespace testing;

// All grids made in one test share the single area below. Making another one reloads it under the
// earlier grids too, so finish with a grid before asking for the next.
class GridViewTest : public support::HarnessTest {
protected:
    /// A layout of `rows` rows of three usable cells, x from -1 to 1.
    BattleGridView& Grid(GridDirection direction, int rows = 3) {
        area.Load(MakeRef<BattleGridLayout>(BattleGridLayout::Rows(rows, {1, 1, 1})), GridSide::Player, 0);
        Object& object = World::Current().PersistentScene().CreateObject("Grid");
        object.Add<PolygonCollider>();
        auto& grid = object.Add<BattleGridView>();
        grid.GrowDirection = direction;
        grid.State = &area;
        return grid;
    }

    // Puts a unit of one cell on the grid, after which GetFirstAvailableCell passes over that
    // cell. Each unit made here has the id 1.
    void Occupy(BattleGridView& grid, Vector2i cell) {
        auto& view = grid.GetObject().CreateChild("Unit").Add<UnitView>();
        auto prototype = MakeRef<UnitPrototype>();
        prototype->size = Vector2i::one;
        prototype->Upgrades.push_back(MakeRef<UnitUpgradeData>());
        view.State = MakeRef<CombatUnit>(prototype, 1, EncounterUnitConfig{.Rank = 1, .Position = cell},
                                         GridSide::Player, false);
        grid.AddUnit(view);
    }

    CombatArea area;
};

TEST_F(GridViewTest, CellsAtTheEndsOfTheRangeMapToFarPoints) {
    constexpr int Min = std::numeric_limits<int>::min();
    constexpr int Max = std::numeric_limits<int>::max();
    // 90 is the height that one cell step adds or takes, and 2147483648 is the size of the lowest
    // int. Such products do not fit an int, so the view has to work them out in floating point.
    const float far = 90.0f * 2147483648.0f;
    const Vec3 lb = Grid(GridDirection::LeftBottom).GridPointToLocal({Min, 0});
    EXPECT_FLOAT_EQ(lb.y, far);
    EXPECT_FLOAT_EQ(lb.x, -2 * far);
    // In y both coordinates push down, which gives twice the distance. In x they all but cancel
    // out, so x is only asked to be finite.
    const Vec3 rt = Grid(GridDirection::RightTop).GridPointToLocal({Max, Min});
    EXPECT_FLOAT_EQ(rt.y, -2 * far);
    EXPECT_TRUE(std::isfinite(rt.x) && std::isfinite(rt.z));
}

TEST_F(GridViewTest, CellsMapToPointsAndBackInBothDirections) {
    struct Case {
        GridDirection Direction;
        Vector2i Cell;
        Vec3 Local;
    };
    // A step in x moves by (180, -90) in both directions. A step in y moves by (-180, -90) for
    // LeftBottom and by (180, 90) for RightTop. Depth follows the row but stops at -3 when x is 0:
    // row 3, outside the layout, stays level with row 2 for LeftBottom, and row 0 with row 1 for
    // RightTop.
    const Case cases[] = {
        {GridDirection::LeftBottom, {0, 0}, {0, 0, -1}},       {GridDirection::LeftBottom, {1, 0}, {180, -90, -2}},
        {GridDirection::LeftBottom, {0, 1}, {-180, -90, -2}},  {GridDirection::LeftBottom, {0, 2}, {-360, -180, -3}},
        {GridDirection::LeftBottom, {0, 3}, {-540, -270, -3}}, {GridDirection::RightTop, {0, 0}, {0, 0, -3}},
        {GridDirection::RightTop, {1, 0}, {180, -90, -4}},     {GridDirection::RightTop, {0, 1}, {180, 90, -3}},
        {GridDirection::RightTop, {0, 2}, {360, 180, -2}},     {GridDirection::RightTop, {0, 3}, {540, 270, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Cell.ToString());
        BattleGridView& grid = Grid(c.Direction);
        // With the grid moved off the origin, local points must stay as they were, while the way
        // to world points and back must take the move into account.
        grid.GetObject().SetLocalPosition(Vec3(500, -200, 0));
        EXPECT_EQ(grid.GridPointToLocal(c.Cell), c.Local);
        EXPECT_EQ(grid.WorldPointToGridPoint(grid.GridPointToWorldPoint(c.Cell)), c.Cell);
    }

    // Half way between two cells goes to the even one.
    const BattleGridView& grid = Grid(GridDirection::RightTop);
    // The point (180, 0) is half a step in x plus half a step in y, so x is 0.5 and goes to 0. In
    // the same way 1.5 goes to 2 and -1.5 to -2.
    EXPECT_EQ(grid.WorldPointToGridPoint({360 * 0.5f, 0, 0}).x, 0);
    EXPECT_EQ(grid.WorldPointToGridPoint({360 * 1.5f, 0, 0}).x, 2);
    EXPECT_EQ(grid.WorldPointToGridPoint({-360 * 1.5f, 0, 0}).x, -2);
}

TEST_F(GridViewTest, EachDrawingOfAGridAddsAColliderPathForEveryCellAndSetsTheFirstOnes) {
    BattleGridView& grid = Grid(GridDirection::LeftBottom);
    // A reference, so it shows the paths of later drawings as well; the copy taken below keeps the
    // state after the first.
    const std::vector<PolygonCollider::Path>& paths = grid.GetObject().Require<PolygonCollider>().Paths();
    grid.GenerateVisibleGrid();
    const std::vector<PolygonCollider::Path> first = paths;
    ASSERT_THAT(first, SizeIs(9));

    grid.GenerateVisibleGrid();
    grid.GenerateVisibleGrid();
    // Three drawings of nine cells each. Only the first nine paths hold points, and the 18 added
    // later stay empty.
    ASSERT_THAT(paths, SizeIs(27));
    EXPECT_THAT(std::vector(paths.begin(), paths.begin() + 9), ContainerEq(first));
    EXPECT_THAT(std::vector(paths.begin() + 9, paths.end()), Each(IsEmpty()));

    Step();
    EXPECT_THAT(Physics::Current().CollidersAt(Vec2(grid.GridPointToWorldPoint({0, 2}))), Not(IsEmpty()));
}

TEST_F(GridViewTest, TheFirstFreeCellIsNearestThePreferredRowAndTheMiddle) {
    BattleGridView& grid = Grid(GridDirection::LeftBottom);
    std::vector<Vector2i> order;
    // Ends once no cell is free, so it relies on Occupy taking the cell just offered.
    while (const auto cell = grid.GetFirstAvailableCell(2, Vector2i::one)) {
        order.push_back(*cell);
        Occupy(grid, *cell);
    }
    // Preferred row 2 starts the search at y = 1. Nearness to that row counts first, then nearness
    // to x = 0, then the lower y and last the lower x; rows 0 and 2 are equally near, so both
    // middle cells come before the outer ones.
    EXPECT_THAT(order, ElementsAre(Vector2i{0, 1}, Vector2i{-1, 1}, Vector2i{1, 1}, Vector2i{0, 0}, Vector2i{0, 2},
                                   Vector2i{-1, 0}, Vector2i{1, 0}, Vector2i{-1, 2}, Vector2i{1, 2}));
}

TEST_F(GridViewTest, AWideUnitIsOfferedTheFirstCellThatNoUnitCoversWhereverItReaches) {
    BattleGridView& grid = Grid(GridDirection::LeftBottom);
    // This also rules out (-1, 0), from where a unit two cells wide would cover x = 0.
    Occupy(grid, {0, 0});
    // From (1, 0) it covers x = 2 as well, which lies outside the layout.
    EXPECT_EQ(grid.GetFirstAvailableCell(0, {2, 1}), Vector2i(1, 0));

    // A layout without rows has no cell to offer, and the answer is empty.
    BattleGridView& empty = Grid(GridDirection::LeftBottom, 0);
    EXPECT_EQ(empty.GetFirstAvailableCell(0, Vector2i::one), std::nullopt);
}

} // namespace
} // namespace client
