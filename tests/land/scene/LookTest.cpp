#include "client/core/kit/Theme.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/lists/RecyclingList.h"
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

    /// The build menu in each of its categories: the cards are as high as the fullest of them needs and the window no
    /// higher than they are, so that no bare parchment lies below them.
    void InspectBuildMenu() {
        // A card's padding, or the frame's rim and padding, with a few gaps to spare, in units of the layout.
        constexpr float Most = 120;
        const std::pair<Vec2, const char*> screens[] = {{{1280, 720}, "en"}, {{1024, 768}, "ru"}, {{2400, 1080}, "ru"}};
        for (const auto& [size, locale] : screens) {
            SetScreenSize(size);
            Localization::Current().SelectLocale(locale);
            Wait(200ms);
            const float most = Most * ui::ScreenCanvas::Scale();
            const std::vector<Object*> tabs = FindAll("CategoryTabs/CategoryTab");
            ASSERT_FALSE(tabs.empty());
            // The cards are as high in every category: the fullest card of them all fills its own.
            float leastBare = size.y;
            for (std::size_t tab = 0; tab < tabs.size(); ++tab) {
                SCOPED_TRACE(fmt::format("category {} at {}", tab, size.x));
                Tap(*tabs[tab]);
                Wait(200ms);
                ExpectFitsScreen(Get("BuildMenuRootPanel"), kit::TouchSize);
                const std::vector<Object*> cards = FindAll("BuildMenuConstructionItem");
                ASSERT_FALSE(cards.empty());
                for (const Object* card : cards) {
                    const Rect rect = card->Require<ui::Box>().ScreenRect();
                    float lowest = rect.Max.y;
                    card->ForEachInChildren<ui::Graphic>([&](const ui::Graphic& graphic) {
                        if (&graphic.GetObject() != card)
                            lowest = std::min(lowest, graphic.GetBox().ScreenRect().Min.y);
                    });
                    leastBare = std::min(leastBare, lowest - rect.Min.y);
                }
                const auto* list = cards.front()->GetInParents<ui::RecyclingList>();
                ASSERT_TRUE(list);
                EXPECT_LE(list->GetBox().ScreenRect().Min.y -
                              Get("BuildMenuRootPanel/Window").Require<ui::Box>().ScreenRect().Min.y,
                          most)
                    << "below the list";
                SavePicture(fmt::format("land-build-{}-{}", tab, size.x));
            }
            EXPECT_LE(leastBare, most) << "below the fullest card, at " << size.x;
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
    InspectBuildMenu();
    PressBack();
    Construction& barracks = Building("b_barracks");
    DragToMiddle(Driver().GetObject(), barracks.GetObject().Position());
    Tap(barracks.GetObject());
    Tap("TrainButton");
    Inspect("trainer");
    PressBack();

    const auto& [id, arena] = *Driver().Encounters.begin();
    DragToMiddle(Driver().GetObject(), arena->GetObject().Position());
    Tap(arena->GetObject());
    ASSERT_TRUE(IsShown("StartButton"));
    Inspect("encounter");
}

} // namespace
} // namespace client
