/*
 * Drives a building's upgrade through the running client and a test server, from the countdown and
 * the bubble that collects it to the upgrade screen and the pooled marks over buildings with an
 * open level. Each test shapes the server's profile and resources before it signs in, because the
 * client builds its land from what the server sends at that moment. After that the tests tap,
 * zoom, step frames or skip time. Outcomes are read from two sides: the objects on the scene and
 * the requests that the server has received.
 */
#include "client/core/camera/CameraController.h"
#include "client/core/widgets/Advantage.h"
#include "client/land/aspects/Upgradable.h"
#include "client/land/aspects/UpgradingBar.h"
#include "client/land/bubbles/FloatingBubbleView.h"
#include "client/land/move/ConstructionTitle.h"
#include "client/land/screens/ConstructionInfoInterface.h"
#include "client/land/ui/UIManager.h"
#include "engine/drawing/Camera.h"
#include "engine/localization/Localization.h"
#include "engine/ui/layout/Box.h"
#include "tests/land/LandTest.h"

namespace client {
namespace {

using namespace std::chrono_literals;
using namespace testing;

class UpgradeTest : public LandTest {};

TEST_F(UpgradeTest, ABarCountsDownTheUpgradeAndABubbleCollectsIt) {
    // The profile already carries the upgrade when the client signs in, so the bar has to come
    // from loaded data and not from a tap.
    UpgradeTheHeadquarters();
    SignIn();
    Construction& hq = Building("b_hq");
    ASSERT_TRUE(hq.Upgradable);
    EXPECT_TRUE(hq.Upgradable->IsUpgrading());
    ASSERT_TRUE(hq.Upgradable->UpgradingBar);
    // Matching a part of the text leaves room for the moments that pass between signing in and
    // this read.
    EXPECT_THAT(TextOf(hq.Upgradable->UpgradingBar->GetObject()), HasSubstr("59"));
    auto& bubbles = Bubbles();
    EXPECT_FALSE(bubbles.ViewOf(hq.FloatingBubbleProvider()));
    SavePicture("upgrade_running");

    // An hour is enough to end the upgrade, and the steps after it give the land the frames in
    // which it drops the bar and raises the bubble. The bar is gone from here on, so nothing below
    // may follow that handle.
    Skip(1h);
    Step(2);
    EXPECT_FALSE(hq.Upgradable->UpgradingBar);
    ASSERT_TRUE(bubbles.ViewOf(hq.FloatingBubbleProvider()));
    SavePicture("upgrade_done");

    Tap(bubbles.ViewOf(hq.FloatingBubbleProvider())->GetObject());
    Settle();
    Step();
    // ElementsAre with a single matcher also fails when one tap sends the request twice.
    EXPECT_THAT(server.Received<ConstructionUpgradeCollectRequest>(),
                ElementsAre(Field(&ConstructionUpgradeCollectRequest::ConstructionId, hq.Id)));
    EXPECT_FALSE(bubbles.ViewOf(hq.FloatingBubbleProvider()));
    EXPECT_FALSE(hq.Upgradable->IsUpgradeReady());
    EXPECT_EQ(Game().Player()->Level(), 2);
}

TEST_F(UpgradeTest, TheCountdownKeepsItsSizeOnTheScreenWhileTheWheelAndAPinchZoom) {
    UpgradeTheHeadquarters();
    RestartProduction();
    SignIn();
    const UpgradingBar& bar = *Building("b_hq").Upgradable->UpgradingBar;
    // Measures again on every call, so the same lambda serves before and after each zoom. It reads
    // through a reference to the bar, which holds because the upgrade does not end during this
    // test.
    const auto shownSize = [&] { return bar.GetObject().Require<ui::Box>().ScreenRect().Size(); };
    const Camera& camera = Resolve<CameraController>().GetCamera();
    const Vec2 start = shownSize();
    const float zoom = camera.OrthographicSize;

    // Over the river bank, where nothing stands.
    Scroll({300, 300}, 10);
    Step();
    // A smaller orthographic size shows less of the world, so this asserts a zoom in by more than
    // a fifth. Without it the size checks below would also pass with a camera that never moved.
    ASSERT_LT(camera.OrthographicSize, zoom * 0.8f);
    EXPECT_NEAR(shownSize().x, start.x, 1);
    EXPECT_NEAR(shownSize().y, start.y, 1);
    SavePicture("upgrade_bar_zoomed_in");

    Pinch({300, 300}, 700, 100);
    Step();
    // The fingers close from 700 to 100, and the view must end wider than it began, not merely
    // undo the wheel. The bar is thus measured on both sides of the starting zoom.
    ASSERT_GT(camera.OrthographicSize, zoom);
    EXPECT_NEAR(shownSize().x, start.x, 1);
    EXPECT_NEAR(shownSize().y, start.y, 1);
    SavePicture("upgrade_bar_zoomed_out");
}

TEST_F(UpgradeTest, TheUpgradeScreenAsksToPayWhatIsMissingAndSendsTheUpgrade) {
    RestartProduction();
    // The cottage's second level needs the hall's.
    server.EditProfile([&](EVCommon::Player& player) { ItemOf(player, "b_hq").level = 2; });
    // Ten gold and ten wood fall short of the price while the 500 special can make up the
    // difference. That is what brings up the question with its two buttons further down.
    server.SetResource("gold", 10);
    server.SetResource("wood", 10);
    server.SetResource("special", 500);
    SignIn();
    Construction& cottage = Building("b_cottage");
    Tap(cottage.GetObject());
    // Held by reference to the manager's own member, so the last check of this test reads the
    // plate that the manager holds by then.
    const auto& plate = Resolve<UIManager>().ConstructionTitle;
    ASSERT_TRUE(plate);
    EXPECT_THAT(TextOf(plate->GetObject()), HasSubstr("Level 1"));
    Tap("InfoButton");
    ASSERT_TRUE(IsShown("ConstructionInfoInterface"));
    // Index 1 is the second row, the gold made in an hour. This screen shows the present 60 alone,
    // while the upgrade screen adds the gain in brackets.
    EXPECT_EQ(TextOf(Get("ConstructionInfoInterface")
                         .Require<ConstructionInfoInterface>()
                         .Advantages[1]
                         ->TextLocalized->GetObject()),
              "60");
    SavePicture("construction_info");
    PressBack();
    EXPECT_FALSE(IsShown("ConstructionInfoInterface"));
    EXPECT_TRUE(IsShown("UpgradeButton"));

    Tap("UpgradeButton");
    ASSERT_TRUE(IsShown("ConstructionUpgradeInterface"));
    SavePicture("construction_upgrade");
    {
        // The second row: 60 gold an hour now, 100 at the next level and 160 at the best. The gain follows the present.
        const SectionSlider& bar =
            *Get("ConstructionUpgradeInterface").Require<ConstructionUpgradeInterface>().Advantages[1]->Slider;
        // The best level's 160 stands for the full width. The present 60 takes 37.5% of it, the
        // gain of 100 - 60 = 40 takes 25%, and the rest stays empty: on a bar 320 wide that is 120
        // and 80.
        const Rect now = bar.Sections[0]->ScreenRect();
        const Rect gain = bar.Sections[1]->ScreenRect();
        const float full = bar.FillRect()->ScreenRect().Size().x;
        EXPECT_NEAR(now.Size().x, full * 60 / 160, 1);
        EXPECT_NEAR(gain.Size().x, full * 40 / 160, 1);
        EXPECT_NEAR(gain.Min.x, now.Max.x, 1);
        EXPECT_EQ(TextOf(Get("ConstructionUpgradeInterface")
                             .Require<ConstructionUpgradeInterface>()
                             .Advantages[1]
                             ->TextLocalized->GetObject()),
                  "60 (+40)");
    }
    // The path names the screen because the button tapped earlier on the land is called
    // "UpgradeButton" too.
    Tap("ConstructionUpgradeInterface/UpgradeButton");
    ASSERT_TRUE(IsShown("ButtonOk"));
    Tap("ButtonCancel");
    // Cancelling must send nothing and leave the button usable, or the second attempt below could
    // not be made.
    EXPECT_THAT(server.Received<ConstructionUpgradeRequest>(), IsEmpty());
    EXPECT_TRUE(IsInteractable("ConstructionUpgradeInterface/UpgradeButton"));

    Tap("ConstructionUpgradeInterface/UpgradeButton");
    Tap("ButtonOk");
    Settle();
    Step(2);
    // One request in all, so the cancelled attempt has left nothing behind. Specials are allowed
    // in it because the player agreed to the question this time.
    EXPECT_THAT(server.Received<ConstructionUpgradeRequest>(),
                ElementsAre(AllOf(Field(&ConstructionUpgradeRequest::Level, 2),
                                  Field(&ConstructionUpgradeRequest::IsSpecialsSpendAllowed, true))));
    EXPECT_FALSE(IsShown("ConstructionUpgradeInterface"));
    EXPECT_TRUE(cottage.Upgradable->IsUpgrading());
    EXPECT_TRUE(cottage.Upgradable->UpgradingBar);
    // Still selected: the plate names the level being built.
    EXPECT_THAT(TextOf(plate->GetObject()), HasSubstr("Level 2"));
}

TEST_F(UpgradeTest, TheUpgradeRowsWriteTheirNumbersAsTheCountersDoInEitherLanguage) {
    // The hall's second level stores 2 500 gold, its third 4 000.
    server.EditProfile([&](EVCommon::Player& player) { ItemOf(player, "b_hq").level = 2; });
    server.SetResource("gold", 2500);
    SignIn();
    Tap(Building("b_hq").GetObject());
    Tap("UpgradeButton");
    ASSERT_TRUE(IsShown("ConstructionUpgradeInterface"));
    const auto& screen = Get("ConstructionUpgradeInterface").Require<ConstructionUpgradeInterface>();

    // The screen stays open while the language changes, so its rows have to rewrite their text in
    // place. The gain is 4 000 - 2 500 = 1 500, grouped with a space in both languages.
    for (const char* locale : {"en", "ru"}) {
        ASSERT_TRUE(Localization::Current().SelectLocale(locale));
        Step();
        EXPECT_EQ(TextOf("Counter_gold/Count"), "2 500") << locale;
        EXPECT_EQ(TextOf(screen.Advantages[1]->TextLocalized->GetObject()), "2 500 (+1 500)") << locale;
        SavePicture(std::string("construction_upgrade_hq_") + locale);
    }
    // The chosen locale outlasts the loop, so English is put back for whatever runs next.
    Localization::Current().SelectLocale("en");
}

TEST_F(UpgradeTest, AMarkFromTheLandsPoolShowsOverABuildingWhoseNextLevelIsOpen) {
    // The cottages' second level needs the hall's; their third needs the hall's third.
    server.EditProfile([&](EVCommon::Player& player) { ItemOf(player, "b_hq").level = 2; });
    server.SetResource("gold", 5000);
    server.SetResource("wood", 5000);
    SignIn();
    Construction& cottage = Building("b_cottage");
    const auto& pool = Resolve<ReadyToUpgradeMark::Pool>();
    ASSERT_TRUE(cottage.GetObject().GetInChildren<ReadyToUpgradeMark>());
    // Kept as a number, since it is compared at the end with the pool of another land.
    const int made = pool.TotalCount();
    EXPECT_GE(made, 2) << "both cottages";
    SavePicture("ready_to_upgrade");

    // Sent straight through the network manager, as the screen plays no part in this test. The
    // 5000 gold and wood pay for it, so no specials are needed.
    Resolve<INetworkManager>().SendRequest(
        ConstructionUpgradeRequest{.ConstructionId = cottage.Id, .Level = 2, .IsSpecialsSpendAllowed = false});
    Settle();
    Step(2);
    ASSERT_TRUE(cottage.Upgradable->IsUpgrading());
    // Inactive children are searched as well: a mark that was merely hidden under the cottage
    // would be found here, and only one handed back passes.
    EXPECT_FALSE(cottage.GetObject().GetInChildren<ReadyToUpgradeMark>(Include::Inactive))
        << "back in the pool, as the level after the one being built is not open";
    // The pool has no parent of its own: a free mark waits at the scene's root.
    const Object& root = Driver().GetObject().GetScene().Root();
    const Object* waiting = root.Find("ReadyToUpgradeMark");
    ASSERT_TRUE(waiting);
    EXPECT_FALSE(waiting->IsActiveSelf());

    // The land built anew takes its marks from a pool of its own, and makes only what it shows.
    Resolve<INetworkManager>().SendRequest(LandRequest{.Id = Game().Player()->Id});
    WaitForScene("LandScene");
    // The pool is resolved anew because the reference taken above belongs to the land that was
    // replaced. The upgrading cottage shows no mark now, so one fewer is made: 1 where the first
    // land made 2.
    EXPECT_EQ(Resolve<ReadyToUpgradeMark::Pool>().TotalCount(), made - 1);
}

} // namespace
} // namespace client
