/*
 * Checks what the battle's screens show against the state behind them: the texts above the battle,
 * the panel of the selected unit, the win and defeat screens, and the fit of the controls on two
 * screen sizes. The result screens are not fought for: a test pushes an EncounterLeaveResponse
 * with the rewards and losses it needs, and the screen is built from that. One test hooks into the
 * installation of the battle scene to see in what order the battle is made ready.
 */
#include "app/installers/Installers.h"
#include "client/battle/grid/AttackMarker.h"
#include "client/battle/grid/BattleGridView.h"
#include "client/battle/units/UnitView.h"
#include "client/core/camera/CameraController.h"
#include "client/core/kit/Theme.h"
#include "client/core/widgets/SectionSlider.h"
#include "engine/assets/Assets.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/Box.h"
#include "rules/player/Player.h"
#include "tests/battle/BattleTest.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace client {
namespace {

using namespace std::chrono_literals;
using namespace testing;

class ScreensTest : public BattleTest {
protected:
    // Stops short of the start: one ranger is placed and the battle is still being prepared. A
    // test that needs the fight taps StartBattleButton itself, while others read the preparing
    // screens or push an outcome straight away.
    void EnterAndStart(const char* type) {
        const Guid encounter = AddEncounter(type);
        SignIn();
        Enter(encounter);
        Wait(1s);
        Tap("PrebattleUnitItem");
        StepUntil([&] { return Level().playerGridView->UnitViews.size() == 1; });
    }
};

TEST_F(ScreensTest, TheHudNamesTheAuthorWhilePreparingAndCountsTheWavesOfALongFight) {
    EnterAndStart("e_baron");
    EXPECT_EQ(TextOf("AuthorLabelText"), "Set by Baron Slag");
    Tap("StartBattleButton");
    PlayUntilPlayerTurn();
    EXPECT_EQ(TextOf("WavePanel"), "Wave 1");
    EXPECT_EQ(TextOf("Level"), "1");
}

TEST_F(ScreensTest, ATapOnTheEnemyWhileTheAuthorIsNamedKeepsTheNameInSightAndThenLetsItGo) {
    EnterAndStart("e_baron");
    const auto alpha = [&] { return Get("AuthorLabelText").Require<ui::Box>().Alpha; };
    Wait(1s);
    // The label must be fully opaque before the tap, or the lowest value taken below would say
    // nothing about the tap.
    ASSERT_FLOAT_EQ(alpha(), 1);

    Tap("AuthorLabelTrigger");
    float lowest = alpha();
    // The lowest alpha over 60 frames is kept, because a label that began its fade-in afresh would
    // dip below 1 for some frames and be back at 1 by the end.
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        lowest = std::min(lowest, alpha());
    }
    EXPECT_FLOAT_EQ(lowest, 1);
    Wait(5s);
    EXPECT_FLOAT_EQ(alpha(), 0);
}

TEST_F(ScreensTest, TheHudIsLoadedOnceTheBattleIsRebuiltAndTheCameraLimitedAndBeforeTheBattleIsShown) {
    struct Seen {
        std::size_t EnemyUnits = 0;
        float MaxOrthographicSize = 0;
        BattleState State = BattleState::Unknown;
    };
    std::vector<Seen> seen;
    // Kept outside the installer, which returns long before the event. Declared after seen, it is
    // destroyed before it, so the callback's subscription does not outlast the vector that it
    // writes to.
    Subscription watch;
    const Guid thieves = AddEncounter(Thieves);
    SignIn();
    // The battle's own screens are the one subscriber; a second one looks at what they are given.
    World::Current().RegisterScene(GameController::SceneBattle, [&](Scene& scene) {
        // The normal installer runs first, since the level manager that is subscribed to must
        // already be in the scene.
        app::BattleSceneInstaller(scene);
        watch = scene.Root().GetInChildren<BattleLevelManager>()->LevelLoaded.Subscribe([&seen, &scene](
                                                                                            BattleLevelManager& level) {
            // The values are copied at the moment of the event. Read after Enter, they would show
            // the finished state and say nothing about the order.
            seen.push_back({.EnemyUnits = (*level.Simulation())[GridSide::Enemy].Units().size(),
                            .MaxOrthographicSize = scene.GetContainer().Resolve<CameraController>().MaxOrthographicSize,
                            .State = level.State()});
        });
    });
    Enter(thieves);

    // One entry means that the event came once. The enemies and the camera's limit were there by
    // then, while the state was still Unknown; it has become Preparing by the time Enter is done.
    ASSERT_THAT(seen, SizeIs(1));
    EXPECT_GT(seen[0].EnemyUnits, 0u);
    EXPECT_EQ(seen[0].EnemyUnits, Simulation()[GridSide::Enemy].Units().size());
    EXPECT_GT(seen[0].MaxOrthographicSize, 0);
    EXPECT_EQ(seen[0].State, BattleState::Unknown);
    EXPECT_EQ(Level().State(), BattleState::Preparing);
}

TEST_F(ScreensTest, AOneWaveFightShowsNoWavesAndNoAuthor) {
    EnterAndStart(Thieves);
    EXPECT_FALSE(IsShown("AuthorLabelText"));
    Tap("StartBattleButton");
    PlayUntilPlayerTurn();
    EXPECT_FALSE(IsShown("WavePanel"));
}

TEST_F(ScreensTest, TheUnitPanelShowsTheSelectedUnitAndItsSkillsChooseWhereTheMarkerGoes) {
    EnterAndStart(Thieves);
    Tap("StartBattleButton");
    PlayUntilPlayerTurn();
    UnitView& ranger = *Level().SelectedUnitView();
    // The selected unit is drawn in the friendly tint as it stands; the others keep their own colours.
    EXPECT_TRUE(IsDrawnIn(ranger, {0, 0.6f, 1}));
    EXPECT_TRUE(IsDrawnIn(*Level().enemyGridView->UnitViews.front(), Color()));
    const int hp = ranger.State->HP;
    // The health left comes from the unit's state and the full health from its upgrade, so the
    // text has to combine the two.
    EXPECT_EQ(TextOf("UnitHP"), fmt::format("{}/{}", hp, ranger.CurrentUpgrade()->stats.hp));
    EXPECT_THAT(ranger.State->Skills, SizeIs(2));
    EXPECT_TRUE(IsShown("Skill0"));
    EXPECT_TRUE(IsShown("Skill1"));
    EXPECT_FALSE(IsShown("Skill2"));

    const int chosen = ranger.SelectedSkillId.value_or(0);
    const int other = chosen == 0 ? 1 : 0;
    // The turn may have begun with either skill chosen, and the other may be cooling down. Both
    // cases are checked: a ready skill can be chosen, and one that is not ready has to show its
    // cooldown panel.
    if (IsInteractable(fmt::format("Skill{}", other))) {
        Tap(fmt::format("Skill{}", other));
        EXPECT_EQ(ranger.SelectedSkillId, other);
        EXPECT_TRUE(IsShown(fmt::format("Skill{}/ActivePanel", other)));
        // One skill is chosen at a time, and a second tap on it keeps it.
        EXPECT_FALSE(IsShown(fmt::format("Skill{}/ActivePanel", chosen)));
        Tap(fmt::format("Skill{}", other));
        EXPECT_EQ(ranger.SelectedSkillId, other);
        EXPECT_TRUE(IsShown(fmt::format("Skill{}/ActivePanel", other)));
    } else {
        EXPECT_TRUE(IsShown(fmt::format("Skill{}/InCooldownPanel", other)));
    }

    // A tap on the background clears the selection and the panel.
    TapAt(ScreenPointOf({-900, 400}));
    EXPECT_FALSE(IsShown("BattleUnitInterfacePanel"));
    EXPECT_FALSE(Level().GetAttackMarker().GetObject().IsActiveSelf());
}

TEST_F(ScreensTest, TheUnitPanelsInfoButtonOpensTheUnitsDetailsOverTheBattle) {
    EnterAndStart(Thieves);
    Tap("StartBattleButton");
    PlayUntilPlayerTurn();
    ASSERT_TRUE(IsShown("UnitInfoButton"));
    // The second skill, which a fresh look at the panel would not choose.
    ASSERT_TRUE(IsInteractable("Skill1"));
    Tap("Skill1");
    const auto skill = Level().SelectedUnitView()->SelectedSkillId;
    ASSERT_EQ(skill, 1);
    Tap("UnitInfoButton");
    Step(2);
    EXPECT_TRUE(IsShown("UnitInterfacePanel"));
    const std::string hp = TextOf("UnitHP");
    // UnitHP reads as health left, a slash and full health. From "7/10" the part after the slash
    // is "10", and the HP text of the details must end with it.
    EXPECT_THAT(TextOf("HP"), EndsWith(hp.substr(hp.find('/') + 1)));
    SavePicture("battle-unit-details");

    // Back in the battle, the unit keeps the skill it had.
    Tap("CloseButton");
    Step(2);
    EXPECT_FALSE(IsShown("UnitInterfacePanel"));
    EXPECT_EQ(Level().SelectedUnitView()->SelectedSkillId, skill);
}

TEST_F(ScreensTest, TheDefeatScreenCountsLossesBeyondAnyOneCount) {
    EnterAndStart(Thieves);
    Map<std::string, UnitConfigDelta> changes;
    // OrCreate makes the map on first use, so the second call adds to the same map.
    changes.OrCreate()["u_ranger"] = {.DeadCount = std::numeric_limits<int>::max()};
    changes.OrCreate()["u_thief"] = {.DeadCount = std::numeric_limits<int>::max()};
    server.Push(EncounterLeaveResponse{.IsVictory = false, .Reward = {}, .UnitChanges = changes});

    ASSERT_TRUE(IsShown("BattleDefeatInterfacePanel"));
    // Twice 2 147 483 647 is 4 294 967 294, which a 32-bit int cannot hold, so the losses have to
    // be added up in a type of greater range.
    EXPECT_EQ(TextOf("LossesCount"), "4294967294");
}

TEST_F(ScreensTest, TheWinScreenShowsOnlyWhatWasGainedAndLost) {
    // Two thirds of the way through their first rank (0 to 60), so that the gain reaches past its end.
    server.SetUnits("u_ranger", {.Level = 1, .AliveCount = 4, .TrainedCount = 4, .Exp = 40});
    EnterAndStart(Thieves);
    Map<std::string, UnitConfigDelta> changes;
    changes.OrCreate()["u_ranger"] = {.DeadCount = 1, .Exp = 40};
    server.Push(EncounterLeaveResponse{.IsVictory = true, .Reward = {}, .UnitChanges = changes});

    EXPECT_TRUE(IsShown("BattleWinInterfacePanel"));
    // The reward is empty, so its two sections are hidden, but one ranger was lost. That loss is
    // enough to keep the message about no spoils away.
    EXPECT_FALSE(IsShown("ResourcesParent"));
    EXPECT_FALSE(IsShown("UnitsGotParent"));
    EXPECT_EQ(TextOf("UnitsLostParent"), "1");
    EXPECT_FALSE(IsShown("NoSpoilsMessage"));
    // The two tabs join into one strip: the first is rounded on its left, the last on its right, chosen or not.
    const auto looks = [&] {
        const auto sprite = [&](const char* tab) {
            return Get(tab).Find("Background")->Require<ui::Image>().GetSprite();
        };
        return std::pair(sprite("RewardTab"), sprite("ExperienceTab"));
    };
    const auto load = [](const char* key) { return Assets::Current().Load<Sprite>(key); };
    // The reward tab is the chosen one at first. After NextButton the on and off sprites change
    // places, while the rounded sides stay where they were.
    EXPECT_EQ(looks(), std::pair(load(kit::sprites::TabOnLeft), load(kit::sprites::TabOffRight)));

    Tap("NextButton");
    Step(2);
    SavePicture("battle-victory-experience");
    EXPECT_THAT(TextOf("UnitExpScrollView"), HasSubstr("+40"));
    {
        // The gain follows the unit's progress within its level, and stops at the bar's end: drawn whole, it would
        // run out of the bar over the number beside it.
        const SectionSlider& bar = Get("ExpBar").Require<SectionSlider>();
        const Rect progress = bar.Sections[0]->ScreenRect();
        const Rect gain = bar.Sections[1]->ScreenRect();
        const Rect fill = bar.FillRect()->ScreenRect();
        // Progress of 40 out of 60 fills two thirds of the bar. A gain of 40 would reach 80, past
        // the end, so what is drawn is the last third, from the end of the progress to the end of
        // the bar.
        EXPECT_NEAR(progress.Size().x, fill.Size().x * 2 / 3, 1);
        EXPECT_NEAR(gain.Min.x, progress.Max.x, 1);
        EXPECT_NEAR(gain.Max.x, fill.Max.x, 1);
    }
    EXPECT_FALSE(IsShown("UnitsLostParent"));
    EXPECT_EQ(looks(), std::pair(load(kit::sprites::TabOffLeft), load(kit::sprites::TabOnRight)));

    // Round and round, either way.
    Tap("NextButton");
    EXPECT_TRUE(IsShown("UnitsLostParent"));
    // There are two pages, so Next from the second leads to the first, and Prev from the first
    // leads round to the second.
    Tap("PrevButton");
    EXPECT_TRUE(IsShown("UnitExpScrollView"));
    Tap("RewardTab");
    EXPECT_TRUE(IsShown("UnitsLostParent"));
}

TEST_F(ScreensTest, ManySpoilsAndLossesKeepTheirAmountsAtTheKitsSizeAndScrollInstead) {
    EnterAndStart(Thieves);
    RewardData reward{.XP = 30};
    for (const char* resource : {"gold", "wood", "iron", "special"}) reward.Resources.OrCreate()[resource] = {1, 120};
    Map<std::string, UnitConfigDelta> changes;
    changes.OrCreate()["u_ranger"] = {.DeadCount = 2, .Exp = 10};
    changes.OrCreate()["u_thief"] = {.DeadCount = 1, .Exp = 10};
    server.Push(EncounterLeaveResponse{.IsVictory = true, .Reward = reward, .UnitChanges = changes});
    Step(2);
    SavePicture("battle-victory-many-spoils");

    const auto amounts = FindAll("ResourcesParent/Count");
    // Four resources and the XP make five amounts; the two unit types with losses make two counts
    // below.
    ASSERT_THAT(amounts, SizeIs(5));
    const auto losses = FindAll("UnitsLostParent/Count");
    ASSERT_THAT(losses, SizeIs(2));
    for (const auto& counts : {amounts, losses}) {
        for (Object* count : counts) {
            auto& text = count->Require<ui::Text>();
            // The fitted size equals the style's size just when the text was not shrunk to make
            // room.
            EXPECT_FLOAT_EQ(text.FittedSize(), text.Style().Size) << text.GetText();
        }
    }
    // What does not fit is scrolled to, not squeezed: the leave button stays within reach.
    Tap("LeaveButton");
}

TEST_F(ScreensTest, AWinWithoutSpoilsOrLossesSaysSoInsteadOfABlankPage) {
    EnterAndStart(Thieves);
    server.Push(EncounterLeaveResponse{.IsVictory = true, .Reward = {}, .UnitChanges = {}});

    EXPECT_TRUE(IsShown("BattleWinInterfacePanel"));
    EXPECT_FALSE(IsShown("ResourcesParent"));
    EXPECT_FALSE(IsShown("UnitsLostParent"));
    // The message needs both to be empty, the reward and the losses.
    EXPECT_EQ(TextOf("NoSpoilsMessage"), "Nothing won, nothing lost: the field is yours.");
    Step(2);
    SavePicture("battle-victory-no-spoils");
}

TEST_F(ScreensTest, TheBattleFitsNarrowAndWideScreensInBothLanguages) {
    EnterAndStart(Thieves);
    Tap("StartBattleButton");
    PlayUntilPlayerTurn();
    // The two widths give ratios of 4:3 and 20:9 at the same height. The languages are paired with
    // them, one to a size, not crossed.
    for (const auto& [size, locale] : {std::pair{Vec2(1440, 1080), "ru"}, std::pair{Vec2(2400, 1080), "en"}}) {
        SetScreenSize(size);
        ASSERT_TRUE(Localization::Current().SelectLocale(locale));
        Step(2);
        SavePicture(fmt::format("battle-turn-{}-{}", static_cast<int>(size.x), locale));
        for (const char* control : {"SurrenderButton", "AutoButton", "FinishTurnButton", "Skill0", "Skill1"}) {
            // FindPointOn gives an answer that can be tested, so one control that is covered or
            // off the screen is reported by name and the loop goes on to the rest.
            EXPECT_TRUE(FindPointOn(Get(control))) << control << " at " << size.x;
        }
    }
}

} // namespace
} // namespace client
