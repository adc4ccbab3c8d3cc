/*
 * Plays the stage before a battle as a player would, with taps on the tray's row, drags on the
 * grid and the start button, and checks the outcome in the grid's unit views, the texts of the
 * counters and the requests that the test server received. Tests against the thieves add the
 * encounter, sign in and enter it; tests of the defence load the defenders' scene instead. Frames
 * are stepped between an input and the check of its result.
 */
#include "client/battle/grid/BattleGridView.h"
#include "client/battle/ui/PreBattleInterfacePanel.h"
#include "client/battle/units/UnitView.h"
#include "engine/drawing/Camera.h"
#include "rules/player/Player.h"
#include "tests/battle/BattleTest.h"

namespace client {
namespace {

using namespace std::chrono_literals;
using namespace testing;

class PlacementTest : public BattleTest {
protected:
    // The encounter is added before the sign-in, and the Guid that comes back is what Enter takes.
    void EnterThieves() {
        const Guid thieves = AddEncounter(Thieves);
        SignIn();
        Enter(thieves);
    }

    std::size_t Placed() const { return Level().playerGridView->UnitViews.size(); }

    Vec2 ScreenPointOfCell(BattleGridView& grid, Vector2i cell) const {
        return ScreenPointOf(Vec2(grid.GridPointToWorldPoint(cell)));
    }
};

TEST_F(PlacementTest, NoMoreUnitsArePlacedThanTheArmyHasAlive) {
    server.SetUnits("u_ranger", {.Level = 1, .AliveCount = 2, .TrainedCount = 2});
    EnterThieves();
    // Three taps meet two living rangers, so the third has nothing to place: the tray falls from 2
    // to 0, and the counter stops at 2 of the 4 slots.
    for (int i = 0; i < 3; ++i) Tap("PrebattleUnitItem");
    Step(2);
    EXPECT_EQ(Placed(), 2u);
    EXPECT_EQ(TextOf("UnitsCounter"), "2/4");
    EXPECT_EQ(TextOf("PrebattleUnitItem/Count"), "0/2");
}

TEST_F(PlacementTest, NoMoreUnitsArePlacedThanTheEncounterHasSlots) {
    server.SetUnits("u_ranger", {.Level = 1, .AliveCount = 6, .TrainedCount = 6});
    EnterThieves();
    // Here the slots are the limit. Five taps meet four slots, so the fifth places nothing and 6 -
    // 4 = 2 rangers stay in the tray.
    for (int i = 0; i < 5; ++i) Tap("PrebattleUnitItem");
    Step(2);
    EXPECT_EQ(Placed(), 4u);
    EXPECT_EQ(TextOf("UnitsCounter"), "4/4");
    EXPECT_EQ(TextOf("PrebattleUnitItem/Count"), "2/6");
}

TEST_F(PlacementTest, TheEnemysGridTakesNoUnitsOutsideTheArena) {
    EnterThieves();
    // Counted before the click and compared after it, because the encounter's own enemies may
    // already stand on this grid.
    const auto enemies = Level().enemyGridView->UnitViews.size();
    // What the row's secondary button does.
    Get("PrebattleUnitItem").Require<PrebattleUnitItem>().OnClick(GridSide::Enemy).Forget();
    Step();
    EXPECT_EQ(Placed(), 0u);
    EXPECT_EQ(Level().enemyGridView->UnitViews.size(), enemies);
}

TEST_F(PlacementTest, AUnitDraggedToAFreeCellMovesAndOneDraggedOffTheGridIsRemoved) {
    EnterThieves();
    Tap("PrebattleUnitItem");
    Tap("PrebattleUnitItem");
    StepUntil([&] { return Placed() == 2; });
    BattleGridView& grid = *Level().playerGridView;
    UnitView& first = *grid.UnitViews[0];
    const Vector2i from = first.State->Position();
    const Vector2i to{0, 2};
    ASSERT_TRUE(grid.GetUnitsViewsAt({to, {1, 1}}).empty());

    Drag(ScreenPointOfCell(grid, from), ScreenPointOfCell(grid, to));
    Step();
    EXPECT_EQ(first.State->Position(), to);
    EXPECT_TRUE(IsDrawnIn(first, Color()));

    // Onto the other ranger: it shows that it cannot stand there, and on release it leaves the placement.
    UnitView& second = *grid.UnitViews[1];
    // Press, move and release are separate calls here, unlike in Drag, so that a frame passes in
    // which the finger still holds the unit and its colour can be read.
    FingerDown(ScreenPointOfCell(grid, second.State->Position()));
    Step();
    MoveFinger(ScreenPointOfCell(grid, to));
    Step();
    EXPECT_TRUE(IsDrawnIn(second, {1, 0, 1}));
    FingerUp(ScreenPointOfCell(grid, to));
    Step(2);
    EXPECT_EQ(Placed(), 1u);
    EXPECT_EQ(TextOf("UnitsCounter"), "1/4");

    // The cell {0, 9} lies off the grid, yet it still converts to a point on the screen to drop
    // the unit at. From here neither first nor second stands for a placed unit, so the code below
    // goes through UnitViews again.
    Drag(ScreenPointOfCell(grid, to), ScreenPointOfCell(grid, {0, 9}));
    Step(2);
    EXPECT_EQ(Placed(), 0u);
    EXPECT_EQ(TextOf("PrebattleUnitItem/Count"), "4/4");

    Tap("PrebattleUnitItem");
    Tap("StartBattleButton");
    PlayUntilPlayerTurn();
    // The first command is the start, since placing units sends none; std::get would throw on a
    // command of another kind. The command is copied, so it does not depend on the list that
    // Received returned.
    const auto start = std::get<StartBattleCommand>(*server.Received<EncounterCommandRequest>().front().Command);
    ASSERT_THAT(start.Units.OrEmpty(), SizeIs(1));
    EXPECT_EQ(start.Units[0].UnitId, grid.UnitViews[0]->State->Id);
}

TEST_F(PlacementTest, TheDefenceIsSetUpFromTheSavedDefendersAndSavedWithoutABattle) {
    server.EditProfile([](Player& profile) {
        profile.Defenders = List<EncounterUnitConfig>{{.PrototypeName = "u_ranger", .Rank = 1, .Position = {1, 1}}};
    });
    SignIn();
    Game().LoadDefendersScene();
    WaitForScene("BattleScene");
    StepUntil([&] { return Placed() == 1; });
    EXPECT_EQ(Level().playerGridView->UnitViews[0]->State->Position(), Vector2i(1, 1));
    EXPECT_EQ(TextOf("StartBattleButton"), "Man the posts");
    EXPECT_FALSE(IsShown("EnemyPanel"));

    Tap("PrebattleUnitItem");
    StepUntil([&] { return Placed() == 2; });
    Tap("StartBattleButton");
    WaitForScene("LandScene");

    // The same button that starts a battle saves the posts here: no encounter command goes out,
    // one update does, and the one saved defender and the one just placed make two.
    EXPECT_THAT(server.Received<EncounterCommandRequest>(), IsEmpty());
    ASSERT_THAT(server.Received<DefendersUpdateRequest>(), SizeIs(1));
    EXPECT_THAT(server.Profile().Defenders.OrEmpty(), SizeIs(2));
    EXPECT_THAT(server.Refusals, IsEmpty());
}

TEST_F(PlacementTest, TheDefenceIsNoArenaEvenAfterAnArenaBattle) {
    SignIn();
    // What the profile holds after a battle in the arena.
    auto arena = MakeRef<CombatStateSnapshot>();
    arena->PrototypeName = "arena";
    Game().Player()->CurrentEncounter = MakeRef<EncounterState>({.CombatStateSnapshot = arena});
    Game().LoadDefendersScene();
    WaitForScene("BattleScene");
    StepUntil([&] { return IsShown("PrebattleUnitItem"); });
    EXPECT_FALSE(Level().IsArena());

    // In an arena this click would place a ranger on the enemy's grid. The old arena snapshot in
    // CurrentEncounter must not bring that about.
    Get("PrebattleUnitItem").Require<PrebattleUnitItem>().OnClick(GridSide::Enemy).Forget();
    Step(2);
    EXPECT_THAT(Level().enemyGridView->UnitViews, IsEmpty());
}

TEST_F(PlacementTest, RetreatingFromTheDefenceGoesBackToTheLand) {
    SignIn();
    Game().LoadDefendersScene();
    WaitForScene("BattleScene");
    Tap("SurrenderButton");
    // There is no battle here to lose.
    EXPECT_THAT(ShownTexts(), Contains("The defenders keep the posts you last saved. Back to the settlement?"));
    EXPECT_THAT(ShownTexts(), Not(Contains(HasSubstr("defeat"))));
    Tap("OkButton");
    WaitForScene("LandScene");
    EXPECT_THAT(server.Requests(), Each(Not(VariantWith<EncounterCommandRequest>(_))));
    EXPECT_THAT(server.Received<EncounterLeaveRequest>(), IsEmpty());
}

} // namespace
} // namespace client
