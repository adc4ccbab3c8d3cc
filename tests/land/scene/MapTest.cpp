#include "client/core/camera/CameraController.h"
#include "client/land/entrances/Entrances.h"
#include "client/land/map/MapLevelManager.h"
#include "engine/scene/Scene.h"
#include "tests/land/LandTest.h"

namespace client {
namespace {

using namespace testing;

class MapTest : public LandTest {};

TEST_F(MapTest, TheMapShowsTheLandsAndLeadsToAFriendAndHome) {
    SignIn();
    Tap("MapButton");
    WaitForScene("MapScene");
    auto& map = Resolve<MapLevelManager>();
    const auto entrances = map.GetObject().GetScene().Root().Find("LandEntrances")->Children();
    ASSERT_GE(entrances.size(), 2u);
    SavePicture("map");

    // The first after the player's own is the first friend's.
    const auto& friendLand = entrances[1]->Require<LandEntrance>();
    EXPECT_EQ(friendLand.Item().Id, Game().Player()->Friends.OrEmpty().at(0));
    Resolve<CameraController>().MoveTo(friendLand.GetObject().Position());
    Step();
    Tap(friendLand.GetObject());
    WaitForScene("LandScene");
    EXPECT_FALSE(Game().IsCurrentLandOwner());
    EXPECT_TRUE(IsShown("LandButton"));

    Tap("LandButton");
    WaitForScene("LandScene");
    EXPECT_TRUE(Game().IsCurrentLandOwner());
    Tap("MapButton");
    WaitForScene("MapScene");
    Tap("HomeButton");
    WaitForScene("LandScene");
    EXPECT_TRUE(Game().IsCurrentLandOwner());
}

} // namespace
} // namespace client
