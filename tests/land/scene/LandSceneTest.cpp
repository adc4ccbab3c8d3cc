#include "client/core/state/GameController.h"
#include "client/land/constructions/Construction.h"
#include "client/land/encounters/Encounter.h"
#include "client/land/level/LandLevelManager.h"
#include "tests/support/client/ClientTest.h"

namespace client {
namespace {

using namespace testing;

class LandSceneTest : public support::ClientTest {
protected:
    LandLevelManager& Driver() { return Resolve<LandLevelManager>(); }
};

TEST_F(LandSceneTest, ANewcomerSeesTheCampWithItsBuildings) {
    server.SkipAllQuests();
    SignIn();
    const auto& composition = server.Profile().Land->composition.OrEmpty();
    EXPECT_EQ(Driver().Constructions.size(), composition.size());
    EXPECT_EQ(Driver().Encounters.size(), 1u);
    EXPECT_TRUE(Driver().IsMapLoaded);
    EXPECT_TRUE(IsShown("BuildButton"));
    EXPECT_FALSE(IsShown("LandButton"));
    Step(30);
    SavePicture("land");
}

} // namespace
} // namespace client
