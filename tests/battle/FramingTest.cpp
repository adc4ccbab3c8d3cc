#include "client/battle/grid/BattleGridView.h"
#include "client/battle/units/UnitView.h"
#include "engine/drawing/Graphics.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "rules/player/Player.h"
#include "tests/battle/BattleTest.h"

#include <fmt/core.h>

namespace client {
namespace {

using namespace std::chrono_literals;
using namespace testing;

/// The drill ground, whose grids both take the player's units, at each shape of window from 4:3 to 20:9.
class FramingTest : public BattleTest, public WithParamInterface<Vec2> {
protected:
    std::string Shape() const { return fmt::format("{}x{}", GetParam().x, GetParam().y); }

    BattleGridView& Grid(GridSide side) const {
        return side == GridSide::Player ? *Level().playerGridView : *Level().enemyGridView;
    }

    Vec2 MiddleOf(GridSide side, Vector2i cell) const {
        return ScreenPointOf(Vec2(Grid(side).GridPointToWorldPoint(cell)));
    }

    /// The cell lies wholly on the screen, and neither its middle nor the top of the unit on it is under the HUD.
    void ExpectInViewAndClear(GridSide side, Vector2i cell, const UnitView& unit) const {
        SCOPED_TRACE(fmt::format("{} cell {}", side == GridSide::Player ? "player's" : "enemy's", cell.ToString()));
        const Rect screen{{0, 0}, Graphics::Current().ScreenSize()};
        const Vec2 middle = Grid(side).GridPointToWorldPoint(cell);
        const Vec2 half = BattleGridView::GridElementSize / 2.f;
        for (const Vec2 corner :
             {middle - Vec2(half.x, 0), middle + Vec2(half.x, 0), middle - Vec2(0, half.y), middle + Vec2(0, half.y)}) {
            EXPECT_TRUE(screen.Contains(ScreenPointOf(corner))) << "a corner is off the screen";
        }
        const float height = unit.GetTopPoint().y - unit.GetObject().Position().y;
        for (const Vec2 point : {ScreenPointOf(middle), ScreenPointOf(middle + Vec2(0, height))}) {
            ASSERT_TRUE(screen.Contains(point)) << "off the screen at " << point.x << ", " << point.y;
            const RaycastResult hit = EventSystem::Current().Pick(point);
            const bool isHud = dynamic_cast<const ui::Canvas*>(hit.Module.Get()) != nullptr;
            EXPECT_FALSE(isHud) << "under " << hit.Target->Path() << " at " << point.x << ", " << point.y;
        }
    }

    /// The shape to which the window is turned mid-battle: 16:9, where the panels take the largest share of the
    /// screen's height and lie under the player's grid, unless the test's own shape is that already.
    Vec2 OtherShape() const { return GetParam() == Vec2(1280, 720) ? Vec2(1024, 768) : Vec2(1280, 720); }

    void ExpectEveryCellInViewAndClear() const {
        for (const GridSide side : {GridSide::Player, GridSide::Enemy}) {
            for (const auto& unit : Grid(side).UnitViews) {
                for (const Vector2i cell : *Grid(side).State->Layout()) ExpectInViewAndClear(side, cell, *unit);
            }
        }
    }

    /// Moves the ranger to each cell in turn by a drag that starts on the middle of the cell that it stands on.
    void WalkOverEveryCell(Handle<UnitView> ranger) {
        for (const GridSide side : {GridSide::Player, GridSide::Enemy}) {
            for (const Vector2i cell : *Grid(side).State->Layout()) {
                Drag(MiddleOf(ranger->State->Side, ranger->State->Position()), MiddleOf(side, cell));
                Step(2);
                ASSERT_TRUE(ranger);
                ASSERT_EQ(ranger->State->Side, side) << cell.ToString();
                ASSERT_EQ(ranger->State->Position(), cell) << "the drag from the cell before did not take";
                ExpectInViewAndClear(side, cell, *ranger);
            }
        }
    }
};

TEST_P(FramingTest, EveryCellAndTheUnitOnItCanBeReachedWhilePlacingAndFightingAndOnceTheWindowChangesShape) {
    SignIn();
    SetScreenSize(GetParam());
    Enter(server.Profile().Land->encounters.OrEmpty().front().id);
    ASSERT_TRUE(Level().IsArena());
    Tap("PrebattleUnitItem");
    StepUntil([&] { return Level().playerGridView->UnitViews.size() == 1; });
    Wait(1s);
    const Handle<UnitView> ranger = *Level().playerGridView->UnitViews.front();
    WalkOverEveryCell(ranger);
    SavePicture("battle-framing-placing-" + Shape());
    {
        SCOPED_TRACE("placing, after the window was turned to another shape");
        SetScreenSize(OtherShape());
        Wait(1s);
        ExpectEveryCellInViewAndClear();
        SavePicture("battle-framing-placing-" + Shape() + "-resized");
        SetScreenSize(GetParam());
        Wait(1s);
    }

    // The ranger has ended on the enemy's grid; another one faces it.
    Tap("PrebattleUnitItem");
    StepUntil([&] { return Level().playerGridView->UnitViews.size() == 1; });
    Tap("StartBattleButton");
    PlayUntilPlayerTurn();
    Wait(1s);
    ASSERT_TRUE(IsShown("BattleUnitInterfacePanel"));
    SavePicture("battle-framing-fighting-" + Shape());
    ExpectEveryCellInViewAndClear();
    UnitView& own = *Level().playerGridView->UnitViews.front();
    Level().SetSelectedUnitView(nullptr);
    TapAt(MiddleOf(GridSide::Player, own.State->Position()));
    EXPECT_EQ(Level().SelectedUnitView(), &own);

    SCOPED_TRACE("fighting, after the window was turned to another shape");
    SetScreenSize(OtherShape());
    Wait(1s);
    ASSERT_TRUE(IsShown("BattleUnitInterfacePanel"));
    SavePicture("battle-framing-fighting-" + Shape() + "-resized");
    ExpectEveryCellInViewAndClear();
}

INSTANTIATE_TEST_SUITE_P(Shapes, FramingTest,
                         Values(Vec2(1024, 768), Vec2(1280, 720), Vec2(1600, 720), Vec2(2400, 1080)),
                         [](const TestParamInfo<Vec2>& shape) {
                             return fmt::format("{}x{}", shape.param.x, shape.param.y);
                         });

} // namespace
} // namespace client
