/*
 * Plays battles turn by turn, for the most part against the thieves, and watches what the player's
 * input sends to the server and what the battle then shows. An attack leaves the client as an
 * EncounterCommandRequest, so tests compare the number of requests before and after a tap; in a
 * battle that was started, the start itself is the first of them. PlayUntilPlayerTurn comes before
 * input meant for a turn, and it may also return because the battle has ended. Other tests follow
 * the damage numbers, the health bar and the ways to retreat.
 */
#include "client/battle/grid/AttackMarker.h"
#include "client/battle/grid/BattleGridView.h"
#include "client/battle/units/UnitBars.h"
#include "client/battle/units/UnitView.h"
#include "client/core/floating/FloatingText.h"
#include "client/core/widgets/SectionSlider.h"
#include "engine/ui/layout/Box.h"
#include "rules/battle/skills/DamageAreaBehaviours.h"
#include "rules/battle/skills/SkillPrototype.h"
#include "rules/player/Player.h"
#include "tests/battle/BattleTest.h"

#include <algorithm>
#include <set>

namespace client {
namespace {

using namespace std::chrono_literals;
using namespace testing;

class TurnsTest : public BattleTest {
protected:
    /// Enters the thieves' camp with two rangers placed, and starts.
    void StartAgainstThieves(int rangers = 2) {
        const Guid thieves = AddEncounter(Thieves);
        SignIn();
        Enter(thieves);
        for (int i = 0; i < rangers; ++i) Tap("PrebattleUnitItem");
        StepUntil([&] { return std::ssize(Level().playerGridView->UnitViews) == rangers; });
        Tap("StartBattleButton");
    }

    /// A living enemy, as the player sees it.
    UnitView& SomeEnemy() {
        for (const auto& view : Level().enemyGridView->UnitViews) {
            if (view && !view->State->IsDead) return *view;
        }
        // Throws instead of returning null, so a call after the last enemy has fallen fails the
        // test at once. Callers make sure that the battle still goes on.
        throw std::runtime_error("No enemy is left");
    }

    // The pointers are meant for the current frame. A view may be gone a few frames later, so the
    // list is gathered anew for each check.
    std::vector<const UnitView*> AllUnits() const {
        std::vector<const UnitView*> units;
        for (const BattleGridView* grid : {Level().playerGridView.Get(), Level().enemyGridView.Get()}) {
            for (const auto& view : grid->UnitViews)
                if (view) units.push_back(view.Get());
        }
        return units;
    }
};

TEST_F(TurnsTest, ABattleWonByTappingEnemiesEndsAsTheServersDoes) {
    StartAgainstThieves(4);
    bool hasAimed = false;
    // The limit of 60 turns makes a battle that does not end fail at the checks below instead of
    // running forever.
    for (int turn = 0; turn < 60 && Level().State() != BattleState::Ended; ++turn) {
        PlayUntilPlayerTurn();
        if (Level().State() == BattleState::Ended) break;
        // Compared at the start of each turn, so a difference between client and server shows in
        // the turn where it arises and not just at the end.
        EXPECT_EQ(ClientSnapshot(), ServerSnapshot());

        if (!hasAimed) {
            Wait(1s);
            SavePicture("battle-aiming");
            hasAimed = true;
        }
        const auto sent = server.Received<EncounterCommandRequest>().size();
        Tap(SomeEnemy().GetObject());
        Step();
        // The tap attacks if the marker can strike there. When no new request went out, nothing
        // was attacked, and the turn is finished by hand; otherwise the loop would stay in the
        // same turn.
        if (server.Received<EncounterCommandRequest>().size() == sent) Tap("FinishTurnButton");
        if (turn == 0) {
            Wait(600ms);
            SavePicture("battle-hit");
        }
    }
    ExpectTheServersBattleAtTheEnd();
    PlayUntilResult();
    EXPECT_TRUE(IsShown("BattleWinInterfacePanel"));
    EXPECT_THAT(server.Refusals, IsEmpty());
}

TEST_F(TurnsTest, EveryDamageNumberStartsAtTheTopOfTheUnitThatItHitsWhereverTheViewEnds) {
    StartAgainstThieves(4);
    PlayUntilPlayerTurn();
    Tap("AutoButton");
    Tap("OkButton");

    // Holds the texts that were visible in the last frame looked at, to tell one that has just
    // appeared from one that is already rising.
    std::set<const Object*> shown;
    int checked = 0;
    while (Level().State() != BattleState::Ended && checked < 30) {
        Step();
        for (const Object* text : Get("FloatingTexts").Children()) {
            if (!text->IsActiveInHierarchy()) {
                // A text that is no longer active is forgotten, since the same object may show
                // again for a later hit and then counts as new.
                shown.erase(text);
                continue;
            }
            // In the frame in which it shows, it has risen by one frame's step at most.
            if (!shown.insert(text).second) continue;
            ++checked;
            const Vec3 start = text->Position();
            EXPECT_TRUE(std::ranges::any_of(AllUnits(),
                                            [&](const UnitView* unit) {
                                                const Vec3 top = unit->GetTopPoint();
                                                // The number may be off by less than 1 across, and
                                                // upwards by 0 up to but not including 12. Over a
                                                // unit whose top is at y = 200, a start at 205
                                                // passes, and one at 199 or 212 does not.
                                                return std::abs(top.x - start.x) < 1 && start.y >= top.y &&
                                                       start.y < top.y + 12;
                                            }))
                << "A number at " << start.x << ", " << start.y << " stands over no unit's top";
        }
    }
    // Without a single number seen, the loop would have checked nothing and the test would pass
    // for no reason.
    EXPECT_GT(checked, 0);
}

TEST_F(TurnsTest, TheMarkerFollowsADragAndATapOnItAttacksThere) {
    StartAgainstThieves();
    PlayUntilPlayerTurn();
    AttackMarker& marker = Level().GetAttackMarker();
    ASSERT_TRUE(marker.GetObject().IsActiveSelf());
    BattleGridView& grid = *marker.GridView;
    const Vector2i from = marker.GridPosition();
    const UnitView& ranger = *Level().SelectedUnitView();
    const auto& reach = *ranger.SelectedSkill()->Prototype->DamageAreaBehaviour;
    std::optional<Vector2i> to;
    // Takes the first cell, other than the marker's own, that the selected skill reaches from
    // where the ranger stands. The marker could be dragged to a cell out of reach as well, but a
    // tap there would prove nothing.
    for (const Vector2i cell : *grid.State->Layout()) {
        if (!to && cell != from && reach.CanReach(ranger.State->Position(), cell)) to = cell;
    }
    ASSERT_TRUE(to);

    // Taken by the part of its cell that the unit there leaves free.
    Drag(PointOn(marker.UsedCells().front()->GetObject()), ScreenPointOf(Vec2(grid.GridPointToWorldPoint(*to))));
    ASSERT_EQ(marker.GridPosition(), *to);
    ASSERT_TRUE(marker.CanHitThere());

    const auto sent = server.Received<EncounterCommandRequest>().size();
    Tap(marker.UsedCells().front()->GetObject());
    Step();
    const auto commands = server.Received<EncounterCommandRequest>();
    ASSERT_THAT(commands, SizeIs(sent + 1));
    // The target in the command is the cell that the marker was dragged to, not the one where it
    // stood when the turn began.
    EXPECT_EQ(std::get<UseSkillCommand>(*commands.back().Command).TargetPosition, EVCommon::Optional<Vector2i>(*to));
}

TEST_F(TurnsTest, ATapOnAnEnemyWithoutAMarkerAttacksNothing) {
    StartAgainstThieves();
    PlayUntilPlayerTurn();
    // Hidden directly, which leaves the turn and the selected unit in place. The tap then finds an
    // enemy but no marker to strike with.
    Level().GetAttackMarker().Hide();
    const auto sent = server.Received<EncounterCommandRequest>().size();

    Tap(SomeEnemy().GetObject());
    // A second is given for an attack that might be sent late. The button still shown afterwards
    // means that the turn was not used up.
    Wait(1s);
    EXPECT_THAT(server.Received<EncounterCommandRequest>(), SizeIs(sent));
    EXPECT_TRUE(IsShown("FinishTurnButton"));
}

TEST_F(TurnsTest, ADragThatStartsOnAUnitLeavesTheMarkerWhereItWas) {
    StartAgainstThieves();
    PlayUntilPlayerTurn();
    AttackMarker& marker = Level().GetAttackMarker();
    ASSERT_TRUE(marker.GetObject().IsActiveSelf());
    const Vector2i before = marker.GridPosition();
    BattleGridView& grid = *marker.GridView;
    std::optional<Vector2i> to;
    // The cell has to be free and away from the marker: had the drag moved the marker, its
    // position would differ from before.
    for (const Vector2i cell : *grid.State->Layout()) {
        if (!to && cell != before && grid.GetUnitsViewsAt({cell, Vector2i::one}).empty()) to = cell;
    }
    ASSERT_TRUE(to);
    const auto sent = server.Received<EncounterCommandRequest>().size();

    Drag(PointOn(SomeEnemy().GetObject()), ScreenPointOf(Vec2(grid.GridPointToWorldPoint(*to))));
    Step();
    EXPECT_EQ(marker.GridPosition(), before);
    EXPECT_THAT(server.Received<EncounterCommandRequest>(), SizeIs(sent));
}

TEST_F(TurnsTest, TheHintedSkillIsTheOneLitOnTheUnitsPanelAndTheOneTheMarkerUses) {
    StartAgainstThieves(4);
    // Which skill is hinted depends on the turn, so turns are passed until the hint falls on the
    // skill with id 1. The first such turn is checked and ends the test; twelve without one are a
    // failure.
    for (int turn = 0; turn < 12; ++turn) {
        PlayUntilPlayerTurn();
        // After the end of the battle no unit would be selected, and the checks below would have
        // nothing to look at.
        ASSERT_NE(Level().State(), BattleState::Ended);
        const UnitView* selected = Level().SelectedUnitView();
        ASSERT_TRUE(selected && selected->SelectedSkillId);
        // Only a hint of the second skill tells the two orders apart: a fresh look at the unit lights its first.
        if (*selected->SelectedSkillId != 1) {
            Tap("FinishTurnButton");
            continue;
        }
        EXPECT_TRUE(IsShown("Skill1/ActivePanel"));
        EXPECT_FALSE(IsShown("Skill0/ActivePanel"));
        const auto sent = server.Received<EncounterCommandRequest>().size();
        Tap(Level().GetAttackMarker().UsedCells().front()->GetObject());
        Step();
        const auto commands = server.Received<EncounterCommandRequest>();
        ASSERT_THAT(commands, SizeIs(sent + 1));
        EXPECT_EQ(std::get<UseSkillCommand>(*commands.back().Command).SkillId, 1);
        return;
    }
    FAIL() << "The hint never chose the second skill";
}

TEST_F(TurnsTest, ADoubleTapOnAnEnemyWhileAnAttackStillPlaysAnswersOneLaterTurnOnly) {
    StartAgainstThieves();
    PlayUntilPlayerTurn();
    const UnitView* first = Level().SelectedUnitView();
    Tap(Level().GetAttackMarker().UsedCells().front()->GetObject());
    const auto before = server.Received<EncounterCommandRequest>().size();
    // More than one request means the start and the attack just made, so the attack has been sent
    // and is now playing.
    ASSERT_GT(before, 1u);

    // While that attack still plays, the other ranger's bayonet is aimed twice at an enemy within its reach.
    UnitView& ranger = *Level().playerGridView->UnitViews[Level().playerGridView->UnitViews[0] == first ? 1 : 0];
    Tap(ranger.GetObject());
    ASSERT_EQ(Level().SelectedUnitView(), &ranger);
    Tap("Skill1");
    ASSERT_EQ(ranger.SelectedSkillId, 1);
    const auto& reach = *ranger.SelectedSkill()->Prototype->DamageAreaBehaviour;
    const UnitView* target = nullptr;
    for (const auto& view : Level().enemyGridView->UnitViews) {
        // The target must be alive and within reach of the bayonet, so that both taps are aims
        // that could be carried out and the second is not dropped merely for being a bad one.
        if (!target && !view->State->IsDead && reach.CanReach(ranger.State->Position(), view->State->Position())) {
            target = view.Get();
        }
    }
    ASSERT_TRUE(target);
    DoubleTapAt(PointOn(target->GetObject()));
    // Nothing new goes out while the attack plays: the taps are held back until the player can act
    // again.
    EXPECT_THAT(server.Received<EncounterCommandRequest>(), SizeIs(before));

    // The first answers the player's next turn; by the turn after, the bayonet cools down and the second is dropped.
    const auto bayonets = [&] {
        return std::ranges::count_if(server.Received<EncounterCommandRequest>(), [&](const auto& request) {
            // get_if gives null for a command of another kind, such as the start, so those are not
            // counted.
            const auto* skill = std::get_if<UseSkillCommand>(&*request.Command);
            return skill && skill->UnitId == ranger.State->Id && skill->SkillId == 1;
        });
    };
    StepUntil([&] { return bayonets() == 1; }, 60s);
    // One more turn is played after the first bayonet, as a second one kept for later would be
    // sent by then.
    PlayUntilPlayerTurn();
    ASSERT_NE(Level().State(), BattleState::Ended);
    EXPECT_EQ(bayonets(), 1);
    EXPECT_TRUE(IsShown("FinishTurnButton"));
}

TEST_F(TurnsTest, ADamageNumberFadesQuicklyAtFirstAndSlowlyAtTheEnd) {
    StartAgainstThieves();
    PlayUntilPlayerTurn();
    Tap(SomeEnemy().GetObject());
    const Object* shown = nullptr;
    StepUntil([&] {
        for (const Object* text : Get("FloatingTexts").Children()) {
            if (text->IsActiveInHierarchy()) shown = text;
        }
        return shown != nullptr;
    });
    // Half way through its fade, a quarter of it is left.
    const float duration = shown->Require<FloatingText>().Duration;
    // The fade begins 0.3 s after the number shows, so the wait is that and half the duration:
    // with a Duration of 1 it is 800 ms. A quarter left at half time fits (1 - 0.5) squared; an
    // even fade would leave 0.5, well outside the tolerance.
    Wait(std::chrono::milliseconds(static_cast<int>(1000 * (0.3f + duration / 2))));
    EXPECT_NEAR(shown->Require<ui::Box>().Alpha, 0.25f, 0.06f);
}

TEST_F(TurnsTest, AHitShortensTheBarToTheHealthLeftAfterShowingThePartLostForAMoment) {
    StartAgainstThieves();
    PlayUntilPlayerTurn();
    const auto isBarShown = [](const UnitView& unit) {
        return unit.Bars && unit.Bars->GetObject().IsActiveInHierarchy();
    };
    // The thieves have not acted yet, so no bar may be in sight. A bar that shows later therefore
    // means a hit.
    for (const auto& own : Level().playerGridView->UnitViews) EXPECT_FALSE(isBarShown(*own));

    // The thieves' turn: one of the rangers is hit.
    Tap("FinishTurnButton");
    UnitView* hit = nullptr;
    // Stops in the frame in which the bar appears, because the part just lost is visible for a
    // short time only.
    StepUntil([&] {
        for (const auto& own : Level().playerGridView->UnitViews) {
            if (isBarShown(*own)) hit = own.Get();
        }
        return hit != nullptr;
    });
    const int full = hit->CurrentUpgrade()->stats.hp;
    ASSERT_LT(hit->State->HP, full);

    // Widths as a share of the whole bar: the health left, and after it the part just lost.
    const SectionSlider& bar = *hit->Bars->Slider;
    const auto share = [&](std::size_t section) { return bar.Sections[section]->Size().x / bar.FillRect()->Size().x; };
    // Health below zero counts as none. With 6 of 10 left, the first section takes 0.6 of the bar
    // and the lost part the other 0.4.
    const float left = static_cast<float>(std::max(hit->State->HP, 0)) / static_cast<float>(full);
    Step();
    SavePicture("battle-hit-bar");
    EXPECT_NEAR(share(0), left, 0.01f);
    EXPECT_NEAR(share(1), 1 - left, 0.05f);
    // By now the lost part has shrunk to nothing, while the section for the health left keeps its
    // width.
    Wait(1500ms);
    EXPECT_NEAR(share(0), left, 0.01f);
    EXPECT_FLOAT_EQ(share(1), 0);
}

TEST_F(TurnsTest, RetreatingWhilePreparingEndsTheBattleInDefeat) {
    const Guid thieves = AddEncounter(Thieves);
    SignIn();
    Enter(thieves);
    Tap("SurrenderButton");
    Tap("OkButton");
    ExpectTheServersBattleAtTheEnd();
    PlayUntilResult();
    SavePicture("battle-defeat");
    EXPECT_TRUE(IsShown("BattleDefeatInterfacePanel"));
    // The battle was not started, so the surrender is the one command that the server gets.
    ASSERT_THAT(server.Received<EncounterCommandRequest>(), SizeIs(1));
    EXPECT_EQ(server.Received<EncounterCommandRequest>()[0].Command,
              AbstractCommand(SurrenderCommand{.Side = GridSide::Player}));
    // A retreat from an empty grid ends the battle twice over in the simulation; it is left once.
    Wait(3s);
    EXPECT_THAT(server.Received<EncounterLeaveRequest>(), SizeIs(1));
}

TEST_F(TurnsTest, RetreatingFromTheDrillGroundIsTheDefeatThatTheQuestionTold) {
    SignIn();
    Enter(server.Profile().Land->encounters.OrEmpty().front().id);
    ASSERT_TRUE(Level().IsArena());
    Tap("SurrenderButton");
    EXPECT_THAT(ShownTexts(), Contains("Leaving the field now counts as a defeat. Sound the retreat?"));
    Tap("OkButton");
    PlayUntilResult();
    // An arena costs no units, yet leaving it still has to end in the defeat that the question
    // announced.
    EXPECT_TRUE(IsShown("BattleDefeatInterfacePanel"));
    EXPECT_FALSE(IsShown("BattleWinInterfacePanel"));
}

TEST_F(TurnsTest, RetreatingInTheEnemysTurnWaitsForThePlayersNextTurn) {
    StartAgainstThieves();
    PlayUntilPlayerTurn();
    Tap("FinishTurnButton");
    // The retreat must be asked for while the enemy is active, so the test waits for the turn to
    // pass over first.
    StepUntil([&] { return Level().CurrentActiveSide() == GridSide::Enemy; });

    Tap("SurrenderButton");
    Tap("OkButton");
    // The button goes as soon as the retreat is confirmed, although the surrender itself is sent
    // later, so it cannot be asked for twice in the meantime.
    EXPECT_FALSE(IsShown("SurrenderButton"));
    ExpectTheServersBattleAtTheEnd();
    const auto commands = server.Received<EncounterCommandRequest>();
    // The surrender is the last command, for the player's side, with no attack after it.
    EXPECT_EQ(commands.back().Command, AbstractCommand(SurrenderCommand{.Side = GridSide::Player}));

    PlayUntilResult();
    EXPECT_TRUE(IsShown("BattleDefeatInterfacePanel"));
    Tap("LeaveButton");
    WaitForScene("LandScene");
}

TEST_F(TurnsTest, DecliningAutoBattleKeepsTheButtonAndTheTurn) {
    StartAgainstThieves();
    PlayUntilPlayerTurn();
    Tap("AutoButton");
    Tap("CancelButton");
    EXPECT_TRUE(IsInteractable("AutoButton"));
    EXPECT_EQ(Level().PlayerType, BattleLevelManager::ControllerType::Player);
}

TEST_F(TurnsTest, ALeftOverTapForAUnitThatHasSinceDiedIsDropped) {
    StartAgainstThieves();
    PlayUntilPlayerTurn();
    UnitView& ranger = *Level().playerGridView->UnitViews.front();
    // The view's own state is shared here and not copied, so marking it dead below is what the
    // level sees.
    const auto unit = ranger.State;
    // As after a tap made while the enemy's attack still played, which then felled the unit.
    ranger.SelectedSkillId = 0;
    unit->IsDead = true;
    // Called directly, since a tap would go through the selection first. The level has to look
    // again at whether the unit lives before it sends anything.
    Level().TryUseSkill(&ranger, unit->GetSkill(0).get(), GridSide::Enemy, SomeEnemy().State->Position());
    Step();
    // The one request is the start of the battle; the attack of the dead ranger adds none, and the
    // player keeps the turn.
    EXPECT_THAT(server.Received<EncounterCommandRequest>(), SizeIs(1));
    EXPECT_TRUE(IsShown("FinishTurnButton"));
}

} // namespace
} // namespace client
