/*
 * Checks the loading overlay and the progress operations behind it, from the first report to the
 * fade, and how waits for a scene or a level driver end. Operations last until they are disposed
 * or leave their scope, and the overlay follows the oldest one still running. Most cases launch
 * the game and read the overlay through it; one drives an aggregator alone and counts its
 * refreshes.
 */
#include "client/core/loading/LevelManagerBase.h"
#include "client/core/loading/SceneLoader.h"
#include "client/core/state/GameController.h"
#include "engine/scene/World.h"
#include "tests/support/client/ClientTest.h"

namespace client {
namespace {

using namespace std::chrono_literals;

class LoadingTest : public support::ClientTest {
protected:
    LoadingTest() { Launch(); }

    SceneLoader& Overlay() const { return Game().SceneLoader(); }
    std::pair<std::string, float> Status() const {
        return {Overlay().HintLocalized->String.Key(), Overlay().LoaderBar->Value()};
    }
};

TEST_F(LoadingTest, TheOverlayShowsTheOldestLoadAndFadesAfterTheLast) {
    auto first = Overlay().CreateOperation("ui.loading.wait");
    auto second = Overlay().CreateOperation("ui.loading.connecting");
    const auto secondHalf = ProgressExtensions::CreateSubProgress(second, [](float value) { return 0.5f + value / 2; });
    first.Report(1.7f);
    // The sub-progress maps 0.5 to 0.5 + 0.25 = 0.75 of the second load, which stays hidden while
    // the first one runs.
    secondHalf(0.5f);
    // The report of 1.7 is cut to 1.
    EXPECT_THAT(Status(), testing::Pair("ui.loading.wait", 1));

    first.Dispose();
    EXPECT_THAT(Status(), testing::Pair("ui.loading.connecting", 0.75f));
    Step();
    EXPECT_ANY_THROW(Tap("RegisterButton")) << "the overlay keeps taps from the scene";

    second.Dispose();
    secondHalf(0);
    Wait(400ms);
    EXPECT_TRUE(IsShown("SceneLoader"));
    {
        // A load that begins during the fade brings the overlay back to full opacity, and the end
        // of this scope starts the fade afresh.
        const auto third = Overlay().CreateOperation("ui.loading.wait");
        Wait(1s);
        EXPECT_EQ(Overlay().GetBox().Alpha, 1);
        EXPECT_TRUE(IsShown("SceneLoader"));
    }
    Wait(520ms);
    EXPECT_FALSE(IsShown("SceneLoader"));
}

// Nothing of the game reports into an ended load; what the overlay does then is still its rule.
TEST_F(LoadingTest, AnEndedLoadStillTakesReportsAndEveryEndOrReportRefreshesTheOverlay) {
    int refreshes = 0;
    ProgressAggregator aggregator;
    EXPECT_FALSE(aggregator.IsActive());
    EXPECT_EQ(aggregator.Progress(), 0) << "before its first refresh";
    const Subscription counting = aggregator.Changed.Subscribe([&] { ++refreshes; });
    auto ended = aggregator.CreateOperation("ui.loading.wait");
    const ProgressCallback late = ended;
    auto live = aggregator.CreateOperation("ui.loading.land");
    ended.Dispose();
    ended.Dispose();
    late(0.3f);
    ended.Report(0.4f);
    // Two creations, two disposals of the same load and two late reports make six.
    EXPECT_EQ(refreshes, 6);
    EXPECT_EQ(aggregator.Description(), "ui.loading.land");
    EXPECT_EQ(aggregator.Progress(), 0);

    {
        // The operation's end moves along with it, so leaving this scope ends the load although
        // live still exists.
        const auto last = std::move(live);
    }
    EXPECT_FALSE(aggregator.IsActive());
    EXPECT_EQ(aggregator.Progress(), 1);
    EXPECT_EQ(aggregator.Description(), "");
}

TEST_F(LoadingTest, ALoadThatFailsOrIsCancelledTakesTheOverlayAway) {
    World::Current().RegisterScene("Empty", [](Scene&) {});
    CancellationSource cancellation;
    const auto cancelled = Game().LoadSceneAsync("Empty", true, cancellation.Token());
    cancellation.Cancel();
    Game().LoadScene("Nowhere");
    Wait(1s);

    EXPECT_THROW(cancelled.Result(), Cancelled);
    // Exactly one problem is expected, so the cancelled load must not be reported as one.
    EXPECT_THAT(TakeProblems(), testing::ElementsAre(testing::HasSubstr("Nowhere")));
    EXPECT_FALSE(IsShown("SceneLoader"));
}

TEST_F(LoadingTest, TheWaitForADriverEndsWhenItIsReadyOrGone) {
    struct Driver : LevelManagerBase {
        using LevelManagerBase::OnCompleteInitialization;
    };
    auto& ready = World::Current().ActiveScene()->CreateObject("Ready").Add<Driver>();
    auto& slow = World::Current().ActiveScene()->CreateObject("Slow").Add<Driver>();
    // Both waits are taken before the scene changes, since the driver references must not be used
    // after it is replaced.
    const auto forReady = ready.EnsureInitialized(), forSlow = slow.EnsureInitialized();
    EXPECT_FALSE(forReady.IsDone());

    ready.OnCompleteInitialization();
    EXPECT_TRUE(ready.EnsureInitialized().IsDone());
    Game().LoadScene("LoadingScene");
    Step();
    EXPECT_NO_THROW(forReady.Result());
    EXPECT_THROW(forSlow.Result(), Cancelled);
}

} // namespace
} // namespace client
