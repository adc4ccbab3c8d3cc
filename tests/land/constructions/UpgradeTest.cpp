#include "client/land/aspects/Upgradable.h"
#include "client/land/aspects/UpgradingBar.h"
#include "client/land/bubbles/FloatingBubbleView.h"
#include "tests/land/LandTest.h"

namespace client {
namespace {

using namespace std::chrono_literals;
using namespace testing;

class UpgradeTest : public LandTest {};

TEST_F(UpgradeTest, ABarCountsDownTheUpgradeAndABubbleCollectsIt) {
    server.EditProfile([&](EVCommon::Player& player) {
        LandCompositionItem& hq = ItemOf(player, "b_hq");
        hq.level = 2;
        hq.upgradeConfig = MakeRef<UpgradeConfig>();
        hq.upgradeConfig->StartUpgrade(Now(), 3600);
    });
    SignIn();
    Construction& hq = Building("b_hq");
    ASSERT_TRUE(hq.Upgradable);
    EXPECT_TRUE(hq.Upgradable->IsUpgrading());
    ASSERT_TRUE(hq.Upgradable->Bar);
    EXPECT_THAT(TextOf(hq.Upgradable->Bar->GetObject()), HasSubstr("59"));
    auto& bubbles = Resolve<FloatingBubbleDirector>();
    EXPECT_FALSE(bubbles.ViewOf(hq.FloatingBubbleProvider()));
    SavePicture("upgrade_running");

    Skip(1h);
    Step(2);
    EXPECT_FALSE(hq.Upgradable->Bar);
    ASSERT_TRUE(bubbles.ViewOf(hq.FloatingBubbleProvider()));
    SavePicture("upgrade_done");

    Tap(bubbles.ViewOf(hq.FloatingBubbleProvider())->GetObject());
    Settle();
    Step();
    EXPECT_THAT(server.Received<ConstructionUpgradeCollectRequest>(),
                ElementsAre(Field(&ConstructionUpgradeCollectRequest::ConstructionId, hq.Id)));
    EXPECT_FALSE(bubbles.ViewOf(hq.FloatingBubbleProvider()));
    EXPECT_FALSE(hq.Upgradable->IsUpgradeReady());
    EXPECT_EQ(Game().Player()->Level(), 2);
}

} // namespace
} // namespace client
