/*
 * Drives the army list, the unit screen and its preview of hit cells through taps, and compares
 * the shown texts with the units set on the server. Units are set before Start, and the screens
 * are opened from the army button or directly through a screen manager. Promotions go through two
 * requests, one to start and one to collect, with a wait between them. The helpers read what is on
 * the screen at that moment, so steps or Answer must come before them.
 */
#include "client/core/state/GameController.h"
#include "client/core/units/UnitFullInformation.h"
#include "client/land/ui/UIManager.h"
#include "client/screens/units/MiniBattleView.h"
#include "client/screens/units/UnitUpgradeControls.h"
#include "tests/screens/ScreensTest.h"

namespace client {
namespace {

using namespace std::chrono_literals;
using namespace testing;

class ArmyTest : public ScreensTest {
protected:
    // Holds a cell by its place on the grid rather than its offset from the marker; the matchers
    // rely on the comparison by members.
    struct PreviewCell {
        Vector2i Position;
        Color Color;

        bool operator==(const PreviewCell&) const = default;
    };

    /// The cells that the unit screen's preview shows, as its marker has drawn them.
    std::vector<PreviewCell> PreviewedCells() const {
        const auto& marker = *Get("MiniBattleView").Require<MiniBattleView>().AttackMarker;
        std::vector<PreviewCell> cells;
        // The marker's list can have empty places and hidden cells, and neither is part of what
        // the player sees.
        for (const auto& cell : marker.UsedCells()) {
            if (cell && cell->GetObject().IsActiveInHierarchy()) {
                // Offsets are relative to the marker: one of (-1, 0) with the marker at (0, 4)
                // gives (-1, 4).
                cells.push_back({marker.GridPosition() + cell->PositionOffset, cell->CurrentColor()});
            }
        }
        return cells;
    }

    void OpenArmy() {
        Tap("ArmyButton");
        Step();
    }

    /// From the army, the screen of the unit whose row names it.
    void OpenUnitOfArmy(std::string_view name) {
        OpenArmy();
        for (const auto* row : FindAll("ScrollView/ArmyUnitItem")) {
            // Matches part of the row's text and taps every row that has it. Without a match the
            // army simply stays open, so callers have to check that the unit's screen is there.
            if (TextOf(*row).find(name) != std::string::npos) Tap(*row);
        }
        Step(2);
    }

    std::vector<std::string> RowTitles() const {
        std::vector<std::string> titles;
        for (const auto* title : FindAll("ScrollView/Title")) titles.push_back(TextOf(*title));
        return titles;
    }

    std::string StateCounts() const { return TextOf("States"); }
};

TEST_F(ArmyTest, UnitsAreListedByStateAndKindWithTheirCounts) {
    server.SetUnits("u_ranger", {.Level = 1, .AliveCount = 4, .DeadCount = 1, .HealingCount = 2});
    server.SetUnits("u_captain", {.Level = 1, .AliveCount = 1});
    Start();
    OpenArmy();

    // These are kinds of unit, not heads: ranger and captain are both ready, though five units are
    // alive.
    EXPECT_EQ(StateCounts(), "Ready 2 Healing 1 Fallen 1");
    EXPECT_THAT(RowTitles(), UnorderedElementsAre("Ranger", "Captain Marlow"));
    EXPECT_THAT(FindAll("ScrollView/Count"), SizeIs(2));
    EXPECT_THAT(TextOf("ScrollView"), HasSubstr("x4"));
    EXPECT_THAT(TextOf("Types"), HasSubstr("All 2"));
    EXPECT_THAT(FindAll("Types/ArmyTypeToggle/Chosen"), SizeIs(1));
    EXPECT_THAT(FindAll("States/ArmyFilterToggle/Chosen"), SizeIs(1));
    SavePictures("army");

    Tap(*FindAll("States/ArmyFilterToggle")[2]);
    EXPECT_THAT(RowTitles(), ElementsAre("Ranger"));
    EXPECT_THAT(TextOf("ScrollView"), HasSubstr("x1"));

    Tap(*FindAll("Types/ArmyTypeToggle")[1]);
    EXPECT_THAT(RowTitles(), IsEmpty());
    // The state counts follow the chosen kind, here the captain's alone, while the total of the
    // kinds stays at 2. No row is left because the filter still asks for the fallen.
    EXPECT_EQ(StateCounts(), "Ready 1 Healing 0 Fallen 0");
    EXPECT_THAT(TextOf("Types"), HasSubstr("All 2"));

    // The choices last until the screen is opened again.
    UIManager().CloseAllModals();
    OpenArmy();
    // Still empty, since both choices outlast the closing of the list.
    EXPECT_THAT(RowTitles(), IsEmpty());
    Tap(*FindAll("States/ArmyFilterToggle")[0]);
    EXPECT_THAT(RowTitles(), ElementsAre("Captain Marlow"));
    EXPECT_THAT(FindAll("ScrollView/Count"), SizeIs(1));
    // The captain's count is there but blank for a single unit, whereas the one fallen ranger was
    // shown as x1.
    EXPECT_EQ(TextOf("ScrollView/Count"), "");
}

TEST_F(ArmyTest, APromotionCountsDownOnTheServersClockAndIsCollected) {
    server.SetUnits("u_ranger", {.Level = 1, .AliveCount = 3, .Exp = 60});
    Start();
    OpenArmy();
    EXPECT_EQ(TextOf("ScrollView/StartUpgradeButton"), "Promote 150");

    Tap("ScrollView/StartUpgradeButton");
    Answer();
    // The false says that no premium currency may be spent on missing resources.
    EXPECT_THAT(server.Received<UpgradeUnitRequest>(), ElementsAre(FieldsAre("u_ranger", false)));
    EXPECT_TRUE(IsShown("ScrollView/UpgradeSlider"));
    EXPECT_FALSE(IsShown("ScrollView/CollectUpgradeButton"));

    Wait(10s);
    EXPECT_FALSE(IsShown("ScrollView/UpgradeSlider"));
    Tap("ScrollView/CollectUpgradeButton");
    Answer();
    EXPECT_THAT(server.Received<UpgradeUnitCollectRequest>(), ElementsAre(FieldsAre("u_ranger")));
    EXPECT_EQ(server.Profile().army.OrEmpty().Get("u_ranger").Level, 2);
    EXPECT_TRUE(IsShown("ScrollView/ExpBar"));
}

TEST_F(ArmyTest, AWaitBegunForAnEarlierLoadOfARowStillReloadsItWhenItEnds) {
    server.SetUnits("u_ranger", {.Level = 1, .AliveCount = 3, .Exp = 60});
    Start();
    OpenArmy();
    Tap("ScrollView/StartUpgradeButton");
    Answer();
    ASSERT_TRUE(IsShown("ScrollView/UpgradeSlider"));

    // No server sends this: the row loaded again with a later end than the profile holds. The first wait, at the
    // profile's end, reloads the row from the profile.
    auto& controls = *Get("ScrollView/ArmyUnitItem").GetInChildren<UnitUpgradeControls>();
    UnitFullInformation later = controls.Unit();
    // The copied unit still points to the timer it was copied from, so it gets its own before the
    // finish is moved.
    later.Config.UpgradeConfig = MakeRef<UpgradeConfig>(*later.Config.UpgradeConfig);
    *later.Config.UpgradeConfig->FinishTime += TimeSpan(std::chrono::hours(1));
    controls.LoadUpgradeStatus(later, true, true);
    // The second wait would last an hour longer, so only the first can bring up the collect button
    // now.
    Wait(10s);
    EXPECT_TRUE(IsShown("ScrollView/CollectUpgradeButton"));
    EXPECT_FALSE(IsShown("ScrollView/UpgradeSlider"));
}

TEST_F(ArmyTest, WhatIsMissingIsOfferedForThePremiumCurrencyAndTheRequestGoesOutEitherWay) {
    for (const auto& [button, allowed] : {std::pair{"ButtonCancel", false}, {"ButtonOk", true}}) {
        // Everything is set anew in both rounds: the gold is below the price of 150, and
        // forgetting the requests keeps the first round's out of the second's list.
        server.SetResource("gold", 10);
        server.SetResource("special", 500);
        server.SetUnits("u_ranger", {.Level = 1, .AliveCount = 3, .Exp = 60});
        server.ForgetRequests();
        Start();
        OpenArmy();

        Tap("ScrollView/StartUpgradeButton");
        Step();
        // While the question is open the button is locked, which prevents a second start, and
        // nothing is sent yet.
        EXPECT_FALSE(IsInteractable("ScrollView/StartUpgradeButton"));
        EXPECT_THAT(server.Received<UpgradeUnitRequest>(), IsEmpty());
        Tap(button);
        Answer();
        // Declining does not hold back the request; it only goes out with false in place of true.
        EXPECT_THAT(server.Received<UpgradeUnitRequest>(), ElementsAre(FieldsAre("u_ranger", allowed)));
    }
    EXPECT_TRUE(server.Profile().army.OrEmpty().Get("u_ranger").UpgradeConfig);
}

TEST_F(ArmyTest, ARowShowsTheUnitsStatsAndPreviewsTheCellsThatEachSkillHits) {
    server.SetUnits("u_ranger", {.Level = 1, .AliveCount = 3, .Exp = 20});
    Start();
    OpenArmy();
    Tap("ScrollView/ArmyUnitItem");
    Step(2);

    EXPECT_EQ(TextOf("UnitInterfacePanel/Title"), "Ranger");
    EXPECT_EQ(TextOf("HP/Value"), "50");
    EXPECT_EQ(TextOf("Agility/Value"), "10");
    EXPECT_FALSE(IsShown("Armor"));
    EXPECT_FALSE(IsShown("ui.unit.resist.bullet"));
    EXPECT_EQ(TextOf("UnitInterfacePanel/ExpBarText"), "20/60");
    EXPECT_EQ(TextOf("SkillPreviewDamage/Value"), "16-22");
    const auto& colors = BattleCellConfig::Default();
    EXPECT_THAT(PreviewedCells(), ElementsAre(PreviewCell{{0, 3}, colors.TargetColor}));
    ExpectNoBareParchment("UnitInterfacePanel", {"SkillsInformationPanel", "ExpBar"});
    SavePictures("unit");

    const auto skills = FindAll("SkillsScrollRect/UnitSkillToggle");
    ASSERT_THAT(skills, SizeIs(2));
    Tap(*skills[1]);
    EXPECT_EQ(TextOf("SkillPreviewDamage/Value"), "22-28");
    EXPECT_EQ(TextOf("SkillPreviewCooldown/Value"), "2");
    EXPECT_THAT(PreviewedCells(), ElementsAre(PreviewCell{{0, 0}, colors.TargetColor}));
    SavePictures("unit-second-skill");

    // The preview goes off with the screen.
    UIManager().CloseAllModals();
    Step(2);
    EXPECT_FALSE(IsShown("MiniBattleView"));

    // Another unit starts again from its first skill.
    Screens().OpenUnitInterfacePanel({.Config = {.Level = 1},
                                      .InternalName = "u_captain",
                                      .Prototype = Game().ConfigProvider().UnitPrototypes().at("u_captain")},
                                     false);
    Step(2);
    EXPECT_EQ(TextOf("UnitInterfacePanel/Title"), "Captain Marlow");
    EXPECT_EQ(TextOf("SkillPreviewDamage/Value"), "22-28");
    // The unit was opened with false, which leaves out its progress and its promotion.
    EXPECT_FALSE(IsShown("UnitInterfacePanel/ExpBar"));
    EXPECT_FALSE(IsShown("UnitInterfacePanel/StartUpgradeButton"));
}

TEST_F(ArmyTest, ThePreviewFollowsTheSkillsPatternOnAFullGrid) {
    server.SetUnits("u_fieldgun", {.Level = 1, .AliveCount = 1});
    Start();
    OpenUnitOfArmy("Field Gun");
    ASSERT_EQ(TextOf("UnitInterfacePanel/Title"), "Field Gun");

    // A shell on the back row: the cross around it, less the arm that falls off the grid.
    const Color target = BattleCellConfig::Default().TargetColor;
    // The arm at (0, 5) is the one missing, as row 4 is the last.
    EXPECT_THAT(PreviewedCells(), UnorderedElementsAre(PreviewCell{{0, 4}, target}, PreviewCell{{-1, 4}, target},
                                                       PreviewCell{{1, 4}, target}, PreviewCell{{0, 3}, target}));
    SavePictures("unit-shell");

    // A barrage needs no target and covers every cell.
    Tap(*FindAll("SkillsScrollRect/UnitSkillToggle").at(1));
    const auto barrage = PreviewedCells();
    // Rows 0 to 4 with five columns each.
    EXPECT_THAT(barrage, SizeIs(25));
    EXPECT_THAT(barrage, Each(Field(&PreviewCell::Color, target)));
    SavePictures("unit-barrage");
}

TEST_F(ArmyTest, TheLandCanGoWhileThePreviewIsShownAndTheMapShowsItAgain) {
    server.SetUnits("u_ranger", {.Level = 1, .AliveCount = 3});
    Start();
    OpenArmy();
    Tap("ScrollView/ArmyUnitItem");
    Step(2);
    ASSERT_TRUE(IsShown("MiniBattleView"));

    // The unit screen is still open here, so the preview has to cope with its scene being
    // replaced.
    Game().LoadScene("MapScene");
    WaitForScene("MapScene");
    EXPECT_FALSE(IsShown("MiniBattleView"));

    Screens().OpenUnitInterfacePanel({.Config = {.Level = 1},
                                      .InternalName = "u_ranger",
                                      .Prototype = Game().ConfigProvider().UnitPrototypes().at("u_ranger")},
                                     true);
    Step(2);
    // The same cell as on the land for the ranger's first skill, now drawn in the new scene.
    EXPECT_THAT(PreviewedCells(), ElementsAre(PreviewCell{{0, 3}, BattleCellConfig::Default().TargetColor}));
    SavePictures("unit-map");
}

TEST_F(ArmyTest, OnlyTheResistancesOtherThanNoneAreShownWithTheirSign) {
    server.SetUnits("u_fieldgun", {.Level = 1, .AliveCount = 1});
    Start();
    OpenUnitOfArmy("Field Gun");

    // A positive value is shown without a sign, a negative one with its minus, and flame, which
    // has neither, has no row at all.
    EXPECT_EQ(TextOf("ui.unit.resist.bullet/Value"), "25%");
    EXPECT_EQ(TextOf("ui.unit.resist.crush/Value"), "-25%");
    EXPECT_FALSE(IsShown("ui.unit.resist.flame"));
    SavePictures("unit-resists");
}

TEST_F(ArmyTest, TheUnitsScreenCollectsAPromotionThatEndsWhileItIsOpenAgain) {
    server.SetUnits("u_ranger", {.Level = 1, .AliveCount = 3, .Exp = 60});
    Start();
    OpenArmy();
    Tap("ScrollView/StartUpgradeButton");
    Answer();
    Tap("ScrollView/ArmyUnitItem");
    Step();
    EXPECT_TRUE(IsShown("UnitInterfacePanel/UpgradeSlider"));

    // Closed and opened again before the end, it still notices the end.
    UIManager().CloseModal();
    // The promotion is not over after these 3 seconds, but is after the 8 that follow below, so
    // the last of the three openings meets the end.
    Wait(3s);
    Tap("ScrollView/ArmyUnitItem");
    Step();
    UIManager().CloseModal();
    Tap("ScrollView/ArmyUnitItem");
    Wait(8s);
    EXPECT_TRUE(IsShown("UnitInterfacePanel/CollectUpgradeButton"));
    Tap("UnitInterfacePanel/CollectUpgradeButton");
    Answer();
    EXPECT_EQ(server.Profile().army.OrEmpty().Get("u_ranger").Level, 2);
    // The points are kept on promotion and only the next threshold changes, from 60 to 500.
    EXPECT_EQ(TextOf("UnitInterfacePanel/ExpBarText"), "60/500");
}

TEST_F(ArmyTest, APromotionCollectedOnTheUnitsScreenShowsTheNewRanksStatsAndSkills) {
    server.SetUnits("u_ranger", {.Level = 1, .AliveCount = 3, .Exp = 60});
    Start();
    // Opened straight from the profile as it stands at rank 1, so no army list lies beneath that
    // could refresh the screen.
    Screens().OpenUnitInterfacePanel({.Config = Game().Player()->army.OrEmpty().Get("u_ranger"),
                                      .InternalName = "u_ranger",
                                      .Prototype = Game().ConfigProvider().UnitPrototypes().at("u_ranger")},
                                     true);
    Step(2);
    EXPECT_EQ(TextOf("HP/Value"), "50");
    Tap("UnitInterfacePanel/StartUpgradeButton");
    Answer();
    Wait(10s);
    Tap("UnitInterfacePanel/CollectUpgradeButton");
    Answer();
    Step(2);

    // The open screen has to reload itself after the collection: health goes from 50 to 60, and
    // the first skill's damage from the 16-22 of rank 1 to 20-28.
    EXPECT_EQ(TextOf("UnitInterfacePanel/ExpBarText"), "60/500");
    EXPECT_EQ(TextOf("UnitInterfacePanel/Rank"), "2");
    EXPECT_EQ(TextOf("HP/Value"), "60");
    EXPECT_EQ(TextOf("SkillPreviewDamage/Value"), "20-28");
}

TEST_F(ArmyTest, TheLandsManagerOpensTheUnitDetailsOnTopOfItsStackWithTheirActionsAllowed) {
    Start();
    // Qualified, because the UIManager() of the base class hides the type's name.
    auto& land = Resolve<client::UIManager>();
    land.OpenUnitInterfacePanel({.Config = {.Level = 1},
                                 .InternalName = "u_captain",
                                 .Prototype = Game().ConfigProvider().UnitPrototypes().at("u_captain")},
                                true);
    Step(2);
    ASSERT_TRUE(IsShown("UnitInterfacePanel"));
    EXPECT_EQ(TextOf("UnitInterfacePanel/Title"), "Captain Marlow");
    ASSERT_FALSE(land.ModalStack().empty());
    // Addresses are compared, so the last entry must be this very panel and not another of its
    // kind.
    EXPECT_EQ(land.ModalStack().back().Get(), &Get("UnitInterfacePanel"));
    // The player's own unit, with its rank's progress to show.
    EXPECT_TRUE(IsShown("UnitInterfacePanel/ExpBar"));
}

} // namespace
} // namespace client
