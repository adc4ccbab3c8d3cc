#include "client/land/map/MapLevelManager.h"
#include "client/screens/army/ArmyUnitPanel.h"
#include "client/screens/preferences/PreferencesInterface.h"
#include "engine/scene/Scene.h"
#include "tests/land/LandTest.h"

namespace client {
namespace {

class HudTest : public LandTest {
protected:
    /// Taps the button, checks that the screen stands open over the scene and closes it again.
    template <class Screen>
    void ExpectOpens(Object& sceneObject, std::string_view button) {
        SCOPED_TRACE(button);
        Tap(button);
        Step(2);
        const Screen* screen = sceneObject.GetScene().Root().GetInChildren<Screen>();
        ASSERT_NE(screen, nullptr);
        Tap("CloseButton");
        Step(2);
        EXPECT_EQ(sceneObject.GetScene().Root().GetInChildren<Screen>(), nullptr);
    }

    void ExpectEachScreenOpens(Object& sceneObject) {
        ExpectOpens<ArmyUnitPanel>(sceneObject, "ArmyButton");
        ExpectOpens<PreferencesInterface>(sceneObject, "PreferencesButton");
    }
};

TEST_F(HudTest, TheArmyAndPreferencesButtonsOpenTheirScreensOnTheLandAndOnTheMap) {
    SignIn();
    ExpectEachScreenOpens(Driver().GetObject());

    Tap("MapButton");
    WaitForScene("MapScene");
    ExpectEachScreenOpens(Resolve<MapLevelManager>().GetObject());
}

} // namespace
} // namespace client
