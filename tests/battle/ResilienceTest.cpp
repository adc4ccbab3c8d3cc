/*
 * Puts battles through trouble from outside: a dropped connection, a scene replaced midway,
 * altered or unusable snapshots, and outcomes that are refused, delayed or mixed with errors. The
 * last tests fight in the arena and on a neighbour's land. The test server is the lever: Rewrite
 * edits responses before the client gets them, Push sends one that was not asked for, IsPaused
 * holds answers back and Drop cuts the connection. Rewrite has to be set before the response that
 * it is meant to change. Where a battle cannot go on, the test expects the player to end up in
 * LandScene.
 */
#include "client/battle/grid/BattleGridView.h"
#include "client/battle/ui/PreBattleInterfacePanel.h"
#include "client/battle/units/UnitView.h"
#include "rules/player/Player.h"
#include "tests/battle/BattleTest.h"

#include <functional>
#include <limits>

namespace client {
namespace {

using namespace std::chrono_literals;
using namespace testing;

class ResilienceTest : public BattleTest {
protected:
    /// Into the drill ground, with one ranger placed from the tray.
    void PlaceOneRangerOnTheDrillGround() {
        SignIn();
        // The drill ground is the first encounter in the profile's land, so that list must not be
        // empty here.
        Enter(server.Profile().Land->encounters.OrEmpty().front().id);
        Tap("PrebattleUnitItem");
        StepUntil([&] { return Level().playerGridView->UnitViews.size() == 1; });
    }

    /// Changes one grid of each battle that the server sends to be entered, as another server may send it.
    void ChangeGridOfEnteredBattles(EVCommon::Ref<CombatAreaSnapshot> CombatStateSnapshot::* side,
                                    std::function<void(CombatAreaSnapshot&)> change) {
        // The hook runs after this method has returned, so it keeps side and change by value. A
        // reference to either would dangle.
        server.Rewrite = [side, change = std::move(change)](std::vector<IResponse>& responses) {
            for (auto& response : responses) {
                auto* entered = std::get_if<EncounterEnterResponse>(&response);
                if (!entered || !entered->EncounterState || !entered->EncounterState->CombatStateSnapshot) continue;
                // The snapshot and then the grid are copied before the change, so whoever else
                // holds the old objects sees them unaltered; the change travels in this response
                // alone.
                auto snapshot = MakeRef<CombatStateSnapshot>(*entered->EncounterState->CombatStateSnapshot);
                if (!((*snapshot).*side)) continue;
                auto grid = MakeRef<CombatAreaSnapshot>(*((*snapshot).*side));
                change(*grid);
                (*snapshot).*side = grid;
                // The new state is built from the id and the changed snapshot, and whatever else
                // it has takes its default.
                entered->EncounterState = MakeRef<EncounterState>({entered->EncounterState->Id, snapshot});
            }
        };
    }

    void StartAgainstThieves() {
        const Guid thieves = AddEncounter(Thieves);
        SignIn();
        Enter(thieves);
        Tap("PrebattleUnitItem");
        Tap("PrebattleUnitItem");
        // Both views must stand on the grid before the start is tapped, or the battle could begin
        // with fewer rangers.
        StepUntil([&] { return Level().playerGridView->UnitViews.size() == 2; });
        Tap("StartBattleButton");
    }

    /// A battle that is over and that only the client holds: the server can give no outcome of it.
    void ShowAnEndedBattleThatTheServerDoesNotHold() {
        auto snapshot = MakeRef<CombatStateSnapshot>();
        snapshot->PrototypeName = Thieves;
        snapshot->State = BattleState::Ended;
        snapshot->SideLost = GridSide::Player;
        // Pushed without a request, so the client shows a battle that the server's profile knows
        // nothing of. When the client then asks to leave it, the server has nothing to end.
        server.Push(
            EncounterEnterResponse{.EncounterState = MakeRef<EncounterState>({.CombatStateSnapshot = snapshot})});
        // The scene comes first and the state second, because Level() is read from the battle that
        // this scene holds.
        StepUntil([&] { return ActiveScene() == "BattleScene"; });
        StepUntil([&] { return Level().State() == BattleState::Ended; });
    }

    // Needs a battle that has been started. It hands the player's turns to the AI, checks that the
    // client's battle ended as the server's did, and leaves through the result screen, whichever
    // side won; it returns with LandScene active.
    void FinishByAuto() {
        PlayUntilPlayerTurn();
        Tap("AutoButton");
        Tap("OkButton");
        ExpectTheServersBattleAtTheEnd();
        PlayUntilResult();
        Tap("LeaveButton");
        WaitForScene("LandScene");
    }
};

TEST_F(ResilienceTest, AfterADroppedConnectionTheBattleResumesFromTheServersSnapshot) {
    StartAgainstThieves();
    PlayUntilPlayerTurn();
    Tap(Level().enemyGridView->UnitViews.front()->GetObject());
    Step();
    // A handle to the old level turns false once that level is destroyed. Waiting for that comes
    // first, since the old scene bears the same name and WaitForScene("BattleScene") could be
    // satisfied before the reload.
    const Handle<BattleLevelManager> before = Level();

    server.Drop();
    StepUntil([&] { return !before; });
    WaitForScene("BattleScene");
    PlayUntilPlayerTurn();
    EXPECT_EQ(ClientSnapshot(), ServerSnapshot());
    EXPECT_EQ(Simulation().Progress(), 3);

    FinishByAuto();
    EXPECT_FALSE(server.Profile().CurrentEncounter);
    EXPECT_THAT(server.Refusals, IsEmpty());
}

TEST_F(ResilienceTest, TheSceneMayGoInTheMiddleOfAnAttack) {
    StartAgainstThieves();
    PlayUntilPlayerTurn();
    Tap(Level().enemyGridView->UnitViews.front()->GetObject());
    Step(12);
    Game().LoadScene(GameController::SceneLand);
    WaitForScene("LandScene");
    // Nothing is expected here by name: the three seconds give whatever the attack left pending
    // the time to run without its scene.
    Wait(3s);
}

TEST_F(ResilienceTest, TheSceneMayGoWhileTheUnitsWalkInAndWhileThePlayerThinks) {
    StartAgainstThieves();
    Step(3);
    Game().LoadScene(GameController::SceneLand);
    WaitForScene("LandScene");

    // The server still holds the battle after the first departure, so its id leads back into it.
    // The second departure then comes while the player's turn is waiting for input.
    Game().LoadEncounterScene(server.Profile().CurrentEncounter->Id);
    WaitForScene("BattleScene");
    PlayUntilPlayerTurn();
    Game().LoadScene(GameController::SceneLand);
    WaitForScene("LandScene");
    Wait(3s);
}

TEST_F(ResilienceTest, ABattleSentWithoutTheEmptyUnitListOfItsPlayersGridIsPreparedAndFought) {
    // reset() leaves the list absent, which is not the same as an empty one. The client has to
    // cope with that while units are placed, and its snapshot must still match the server's once
    // the fight is on.
    ChangeGridOfEnteredBattles(&CombatStateSnapshot::PlayerGrid, [](CombatAreaSnapshot& grid) { grid.Units.reset(); });
    StartAgainstThieves();
    PlayUntilPlayerTurn();
    EXPECT_EQ(ActiveScene(), "BattleScene");
    EXPECT_EQ(Level().State(), BattleState::InProgress);
    EXPECT_EQ(ClientSnapshot(), ServerSnapshot());
    EXPECT_THAT(TakeProblems(), IsEmpty());
}

TEST_F(ResilienceTest, AWaveNumberAtTheEndOfItsRangeIsShownWithoutOverflow) {
    // The panel shows one more than CurrentWave, which counts from zero. For 2 147 483 647 that is
    // 2 147 483 648, beyond a 32-bit int, so adding the one as an int would overflow.
    ChangeGridOfEnteredBattles(&CombatStateSnapshot::EnemyGrid,
                               [](CombatAreaSnapshot& grid) { grid.CurrentWave = std::numeric_limits<int>::max(); });
    // A fight of several waves, or the count is not shown at all.
    const Guid baron = AddEncounter("e_baron");
    SignIn();
    Enter(baron);
    Tap("PrebattleUnitItem");
    StepUntil([&] { return Level().playerGridView->UnitViews.size() == 1; });
    Tap("StartBattleButton");
    PlayUntilPlayerTurn();
    EXPECT_EQ(TextOf("WavePanel"), "Wave 2 147 483 647");
}

TEST_F(ResilienceTest, ABattleThatCannotBeShownLeadsBackToTheLand) {
    SignIn();
    auto snapshot = MakeRef<CombatStateSnapshot>();
    snapshot->PrototypeName = "e_nowhere";
    snapshot->State = BattleState::Preparing;
    server.Push(EncounterEnterResponse{.EncounterState = MakeRef<EncounterState>({.CombatStateSnapshot = snapshot})});
    // The battle scene is awaited first. The player may still be on the land when the response is
    // pushed, and then the wait for LandScene would pass before anything had happened.
    StepUntil([&] { return ActiveScene() == "BattleScene"; });
    WaitForScene("LandScene");
    EXPECT_THAT(LogLines, Contains(HasSubstr("The battle could not start")));
}

TEST_F(ResilienceTest, ABattleInNoStateToShowLeadsBackToTheLand) {
    SignIn();
    // A value beyond the enumeration, as a peer may send it.
    const auto beyond = static_cast<BattleState>(7); // NOLINT(clang-analyzer-optin.core.EnumCastOutOfRange)
    for (const auto state : {BattleState::Unknown, beyond}) {
        auto snapshot = MakeRef<CombatStateSnapshot>();
        snapshot->PrototypeName = Thieves;
        snapshot->State = state;
        server.Push(
            EncounterEnterResponse{.EncounterState = MakeRef<EncounterState>({.CombatStateSnapshot = snapshot})});
        StepUntil([&] { return ActiveScene() == "BattleScene"; });
        WaitForScene("LandScene");
    }
    // LogLines gathers over both passes of the loop, so there is one such line for Unknown and one
    // for the value 7.
    EXPECT_THAT(LogLines, Contains(HasSubstr("The battle is in no state to show")).Times(2));
}

TEST_F(ResilienceTest, WhenTheServerRefusesToEndTheBattleThePlayerIsBackOnTheLand) {
    SignIn();
    ShowAnEndedBattleThatTheServerDoesNotHold();
    WaitForScene("LandScene");
    // One request and one refusal: the client takes the refusal as final and does not ask again.
    EXPECT_THAT(server.Received<EncounterLeaveRequest>(), SizeIs(1));
    EXPECT_THAT(server.Refusals, ElementsAre(HasSubstr("No battle is in progress")));
}

TEST_F(ResilienceTest, AnErrorAboutABuildingWhileTheOutcomeIsAwaitedLeavesTheWinScreenToCome) {
    StartAgainstThieves();
    server.Rewrite = [](std::vector<IResponse>& responses) {
        const auto outcome = std::ranges::find_if(responses, [](const IResponse& response) {
            return std::holds_alternative<EncounterLeaveResponse>(response);
        });
        // The error goes in just before the outcome, so the client handles both from one batch,
        // the error first. Batches without an outcome pass unchanged. The insertion may invalidate
        // the iterator, which is not used afterwards.
        if (outcome != responses.end())
            responses.insert(outcome, ErrorResponse{NetworkException::ConstructionNotExist});
    };
    PlayUntilPlayerTurn();
    Tap("AutoButton");
    Tap("OkButton");
    PlayUntilResult();

    EXPECT_EQ(ActiveScene(), "BattleScene");
    EXPECT_TRUE(IsShown("BattleWinInterfacePanel"));
    Tap("LeaveButton");
    WaitForScene("LandScene");
    EXPECT_FALSE(server.Profile().CurrentEncounter);
}

TEST_F(ResilienceTest, WhenTheOutcomeIsLostWithTheConnectionAndTheServerHoldsNoBattleThePlayerIsBackOnTheLand) {
    SignIn();
    // Paused before the ended battle is shown, so that the client's request to leave stays
    // unanswered and the connection drops while the outcome is still awaited.
    server.IsPaused = true;
    ShowAnEndedBattleThatTheServerDoesNotHold();
    Step(3);
    server.Drop();
    server.IsPaused = false;
    WaitForScene("LandScene");
    EXPECT_THAT(server.Refusals, IsEmpty());
}

TEST_F(ResilienceTest, AnOutcomeThatComesWhileTheFingerIsOnAUnitsDetailsCloseButtonStaysOnScreen) {
    StartAgainstThieves();
    PlayUntilPlayerTurn();
    Tap("AutoButton");
    Tap("OkButton");
    // While the AI fights, the player looks at one of the units.
    Tap(Level().playerGridView->UnitViews.front()->GetObject());
    Tap("UnitInfoButton");
    Step(2);
    const Vec2 close = PointOn(Get("UnitInterfacePanel/Window/CloseButton"));

    // The outcome comes between the finger's press and its release.
    server.IsPaused = true;
    // With the server paused, the client plays the fight to its end but gets no outcome. The long
    // limit leaves room for a whole battle played by the AI.
    StepUntil([&] { return Level().State() == BattleState::Ended; }, 300s);
    Wait(3s);
    FingerDown(close);
    server.IsPaused = false;
    FingerUp(close);
    Step(2);

    // Either screen will do, as the test does not fix who wins. What counts is that the release of
    // the finger, pressed on the close button below, has not closed it.
    ASSERT_TRUE(IsShown("BattleWinInterfacePanel") || IsShown("BattleDefeatInterfacePanel"));
    Tap("LeaveButton");
    WaitForScene("LandScene");
}

TEST_F(ResilienceTest, InTheArenaBothGridsTakeUnitsAndNoneAreLost) {
    SignIn();
    const Guid arena = server.Profile().Land->encounters.OrEmpty().front().id;
    Enter(arena);
    ASSERT_TRUE(Level().IsArena());
    auto& item = Get("PrebattleUnitItem").Require<PrebattleUnitItem>();
    // OnClick is started and not awaited, so the units appear in later frames. The wait below
    // looks at the enemy's grid, which was clicked last.
    item.OnClick(GridSide::Player).Forget();
    item.OnClick(GridSide::Enemy).Forget();
    StepUntil([&] { return Level().enemyGridView->UnitViews.size() == 1; });
    Tap("StartBattleButton");
    FinishByAuto();

    const auto start = std::get<StartBattleCommand>(*server.Received<EncounterCommandRequest>().front().Command);
    ASSERT_THAT(start.Units.OrEmpty(), SizeIs(2));
    EXPECT_EQ(start.Units[0].Side, GridSide::Player);
    EXPECT_EQ(start.Units[1].Side, GridSide::Enemy);
    // Four rangers were alive before the fight, and the arena must leave the count at four however
    // it went.
    EXPECT_EQ(server.Profile().army.at("u_ranger").AliveCount, 4);
}

TEST_F(ResilienceTest, InTheArenaAUnitIsDraggedAcrossToTheOtherGrid) {
    PlaceOneRangerOnTheDrillGround();
    BattleGridView& own = *Level().playerGridView;
    BattleGridView& other = *Level().enemyGridView;
    const Handle<UnitView> ranger = *own.UnitViews.front();

    Drag(ScreenPointOf(Vec2(own.GridPointToWorldPoint(ranger->State->Position()))),
         ScreenPointOf(Vec2(other.GridPointToWorldPoint({0, 1}))));
    Step(2);
    // The handle shows that the same view lived through the change of grid: a view destroyed and
    // replaced by a new one would make it false.
    ASSERT_TRUE(ranger);
    EXPECT_EQ(ranger->State->Side, GridSide::Enemy);
    EXPECT_EQ(ranger->State->Position(), Vector2i(0, 1));
    EXPECT_THAT(own.UnitViews, IsEmpty());
    EXPECT_THAT(other.UnitViews, SizeIs(1));
}

TEST_F(ResilienceTest, InTheArenaAUnitKeepsThePlacementColourWhileItIsDraggedAcrossToTheOtherGrid) {
    PlaceOneRangerOnTheDrillGround();
    BattleGridView& own = *Level().playerGridView;
    BattleGridView& other = *Level().enemyGridView;
    const Handle<UnitView> ranger = *own.UnitViews.front();
    constexpr Color PlacementColour{0, 1, 1};

    FingerDown(ScreenPointOf(Vec2(own.GridPointToWorldPoint(ranger->State->Position()))));
    Step();
    const Vec2 across = ScreenPointOf(Vec2(other.GridPointToWorldPoint({0, 1})));
    // The unit changes sides while the finger is still down, not on release, so the colour is
    // checked between this move and FingerUp.
    MoveFinger(across);
    Step();
    ASSERT_TRUE(ranger);
    // It now stands on the other grid, in the figure that faces that way.
    ASSERT_EQ(ranger->State->Side, GridSide::Enemy);
    EXPECT_TRUE(IsDrawnIn(*ranger, PlacementColour));
    FingerUp(across);
    Step(2);
    EXPECT_TRUE(IsDrawnIn(*ranger, Color()));
}

TEST_F(ResilienceTest, ANeighboursLandIsAttackedAgainstItsDefenders) {
    SignIn();
    // The scene is loaded with a friend's id from the profile instead of an encounter's. The
    // battle that opens is of the type "land_attack", with the enemy's grid already manned.
    Game().LoadEncounterScene(server.Profile().Friends.OrEmpty().front());
    WaitForScene("BattleScene");
    EXPECT_EQ(Simulation().ToSnapshot().PrototypeName, "land_attack");
    EXPECT_FALSE(Level().enemyGridView->UnitViews.empty());
    Tap("PrebattleUnitItem");
    Tap("PrebattleUnitItem");
    StepUntil([&] { return Level().playerGridView->UnitViews.size() == 2; });
    Tap("StartBattleButton");
    FinishByAuto();
    EXPECT_THAT(server.Refusals, IsEmpty());
}

} // namespace
} // namespace client
