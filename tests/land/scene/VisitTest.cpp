#include "client/core/camera/CameraController.h"
#include "client/land/entrances/Entrances.h"
#include "tests/land/LandTest.h"

namespace client {
namespace {

using namespace testing;

class VisitTest : public LandTest {
protected:
    void LookAt(const Object& object) {
        Driver().Camera->MoveTo(object.Position());
        Step();
    }
};

TEST_F(VisitTest, TheOwnerClearsABlockedZone) {
    SignIn();
    Object& blocker = Get("ZoneBlocker");
    LookAt(blocker);
    SavePicture("zone_blocker");
    Tap(blocker);
    Settle();
    Step();
    EXPECT_THAT(server.Received<ZoneBlockerRemoveRequest>(), SizeIs(1));
    EXPECT_FALSE(IsShown("ZoneBlocker"));
}

TEST_F(VisitTest, ADungeonIsVisitedAndTheHomeButtonLeadsBack) {
    SignIn();
    Object& dungeon = Get("LandLevelManager/d_quarry");
    LookAt(dungeon);
    Tap(dungeon);
    WaitForScene("LandScene");
    EXPECT_FALSE(Game().IsCurrentLandOwner());
    EXPECT_FALSE(IsShown("LandLevelManager/d_quarry"));
    EXPECT_TRUE(Driver().IsMapLoaded);
    SavePicture("dungeon");

    // Nothing here is the player's to clear.
    if (Object* blocker = Find("ZoneBlocker")) {
        LookAt(*blocker);
        Tap(*blocker);
        EXPECT_THAT(server.Received<ZoneBlockerRemoveRequest>(), IsEmpty());
    }

    Tap("LandButton");
    WaitForScene("LandScene");
    EXPECT_TRUE(Game().IsCurrentLandOwner());
    EXPECT_TRUE(IsShown("BuildButton"));
}

} // namespace
} // namespace client
