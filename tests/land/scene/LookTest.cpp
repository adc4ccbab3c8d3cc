#include "client/core/camera/CameraController.h"
#include "client/core/kit/Theme.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/graphics/Text.h"
#include "tests/land/LandTest.h"

#include <fmt/format.h>

namespace client {
namespace {

using namespace std::chrono_literals;

/// The land's screens on each shape of screen and in each language: no text is cut short, and every control is on the
/// screen and large enough to tap.
class LookTest : public LandTest {
protected:
    void Inspect(const std::string& name) {
        const std::pair<Vec2, const char*> screens[] = {{{1280, 720}, "en"}, {{1024, 768}, "ru"}, {{2400, 1080}, "ru"}};
        for (const auto& [size, locale] : screens) {
            SCOPED_TRACE(fmt::format("{} at {}", name, size.x));
            SetScreenSize(size);
            Localization::Current().SelectLocale(locale);
            Wait(200ms);
            Object* canvas = World::Current().ActiveScene()->Root().Find("ScreenCanvas");
            ASSERT_TRUE(canvas);
            ExpectFitsScreen(*canvas, kit::TouchSize);
            // No button's caption runs into its neighbour's.
            std::vector<Rect> captions;
            canvas->ForEachInChildren<ui::Text>([&](const ui::Text& text) {
                if (text.GetObject().Name != "Caption" || !text.GetObject().IsActiveInHierarchy()) return;
                const Rect rect = text.GetBox().ScreenRect();
                for (const Rect& other : captions) {
                    EXPECT_FALSE(rect.Overlaps(other)) << text.GetText() << " runs into a neighbour";
                }
                captions.push_back(rect);
            });
            // What stands over the world is as large to the eye and the finger as what is on the screen.
            const float touchPixels = kit::TouchSize * ui::ScreenCanvas::Scale() - 0.5f;
            World::Current()
                .ActiveScene()
                ->Root()
                .Find("WorldCanvas")
                ->ForEachInChildren<ui::Control>([&](const ui::Control& control) {
                    const Vec2 pixels = control.GetBox().ScreenRect().Size();
                    EXPECT_GE(std::min(pixels.x, pixels.y), touchPixels) << control.GetObject().Path();
                });
            SavePicture(fmt::format("land-{}-{}", name, size.x));
        }
        Localization::Current().SelectLocale("en");
        SetScreenSize({1920, 1080});
        Step();
    }
};

TEST_F(LookTest, TheLandsScreensFitEveryScreen) {
    RestartProduction();
    server.EditProfile([&](EVCommon::Player& player) {
        ItemOf(player, "b_hq").level = 2;
        player.Land->composition->push_back(
            MakeRef<LandCompositionItem>({.id = Guid::NewGuid(), .type = "b_barracks", .pos = {-2, 12}, .level = 1}));
    });
    SignIn();
    Tap(Building("b_cottage").GetObject());
    Inspect("hud");
    Tap("UpgradeButton");
    Inspect("upgrade");
    PressBack();
    PressBack();
    PressBack();
    Tap("BuildButton");
    Inspect("build");
    PressBack();
    Construction& barracks = Building("b_barracks");
    Driver().Camera->MoveTo(barracks.GetObject().Position());
    Step();
    Tap(barracks.GetObject());
    Tap("TrainButton");
    Inspect("trainer");
    PressBack();

    const auto& [id, arena] = *Driver().Encounters.begin();
    Driver().Camera->MoveTo(arena->GetObject().Position());
    Step();
    Tap(arena->GetObject());
    ASSERT_TRUE(IsShown("StartButton"));
    Inspect("encounter");
}

} // namespace
} // namespace client
