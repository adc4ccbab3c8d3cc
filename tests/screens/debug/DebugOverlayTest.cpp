/*
 * Checks the debug labels for ping, version and frame rate: absent without the cheats, right in
 * text and colour with them, clear of whatever the player taps, and reachable above open windows.
 * The layout test walks the live scene instead of a list of names, so a new button is covered as
 * soon as it is a tap target in that scene.
 */
#include "client/core/network/INetworkManager.h"
#include "client/core/state/GameController.h"
#include "client/land/constructions/Construction.h"
#include "client/land/encounters/Encounter.h"
#include "client/land/level/LandLevelManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/Box.h"
#include "tests/screens/ScreensTest.h"

#include <fmt/core.h>

namespace client {
namespace {

using namespace std::chrono_literals;
using namespace testing;

class DebugOverlayTest : public ScreensTest {
protected:
    Color ColorOf(std::string_view path) const { return Get(path).Require<ui::Text>().GetColor(); }

    // Compares rectangles on the screen, so the caller has to convert anything that lives in the
    // world; what serves the failure message alone.
    void ExpectNoLabelOver(const Rect& rect, const std::string& what) const {
        for (const char* label : {"LatencyCounter", "VersionOverlay", "FPSCounter"}) {
            EXPECT_FALSE(Get(label).Require<ui::Box>().ScreenRect().Overlaps(rect)) << label << " over " << what;
        }
    }
};

TEST_F(DebugOverlayTest, WithoutTheCheatsNothingOfItIsShown) {
    Start();
    EXPECT_FALSE(IsShown("DebugInterface"));
    EXPECT_FALSE(IsShown("FPSCounter"));
}

TEST_F(DebugOverlayTest, ItShowsThePingTheVersionAndTheFrameRate) {
    Overrides.EnableCheats = true;
    Start();
    EXPECT_EQ(TextOf("VersionOverlay"), "ver: " + std::string(Game().Version()));
    EXPECT_EQ(TextOf("LatencyCounter"), fmt::format("ping: {}", Resolve<INetworkManager>().LastLatency()));
    EXPECT_EQ(ColorOf("LatencyCounter"), (Color{0, 1, 0, 1}));

    // The harness runs at 50 frames a second: neither near the target of 60 nor far below it.
    Wait(1100ms);
    EXPECT_EQ(TextOf("FPSCounter"), "fps: 50");
    EXPECT_EQ(ColorOf("FPSCounter"), (Color{1, 235.f / 255, 4.f / 255, 1}));
    SavePictures("debug-overlay");

    // The labels lie over nothing that the player taps or reads, on a narrow screen and a wide one: not even over the
    // buttons of a selected building.
    for (const auto& [id, building] : Resolve<LandLevelManager>().Constructions) {
        if (building->Type == "b_hq") Tap(building->GetObject());
    }
    ASSERT_TRUE(IsShown("UpgradeButton"));
    // The two sizes are 4:3 and 20:9. Anchored elements move with the size, so each needs its own
    // pass over the scene.
    for (const Vec2 size : {Vec2(1024, 768), Vec2(2400, 1080)}) {
        SetScreenSize(size);
        Step();
        const Object& overlay = Get("DebugInterface");
        const Rect screen{{0, 0}, size};
        World::Current().ActiveScene()->Root().ForEachInChildren<ui::Box>([&](ui::Box& box) {
            const Object& object = box.GetObject();
            // The overlay's own boxes are left out, since a label would overlap itself.
            if (!box.IsTapTarget || !object.IsActiveInHierarchy() || object.IsWithin(overlay)) return;
            // A box whose union with the screen is the box itself covers the whole screen, and
            // every label would lie over it. At 1024 by 768 a box of that size is skipped, while
            // one from (0, 0) to (200, 100) grows in the union and is checked.
            if (box.ScreenRect().Union(screen) == box.ScreenRect()) return;
            ExpectNoLabelOver(box.ScreenRect(), object.Path());
        });
        for (const auto& [id, encounter] : Resolve<LandLevelManager>().Encounters) {
            const Bounds bounds = encounter->GetBounds();
            // Encounters stand in the world and have no box, so two corners of their bounds are
            // projected to get a screen rectangle.
            ExpectNoLabelOver({ScreenPointOf(bounds.Min), ScreenPointOf(bounds.Max)}, encounter->GetObject().Path());
        }
    }
    SetScreenSize({1920, 1080});
    Step();

    // Kept from before the drop: losing the connection turns the label from green to red but
    // leaves the last measured ping in place.
    const std::string ping = TextOf("LatencyCounter");
    server.Drop();
    EXPECT_EQ(ColorOf("LatencyCounter"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(TextOf("LatencyCounter"), ping);
}

TEST_F(DebugOverlayTest, ItStaysInFrontOfEveryWindowAndItsVersionOpensTheCheatsOverThem) {
    Overrides.EnableCheats = true;
    Start();
    // A finger on the version label meets it, whatever window is open.
    const auto isInFront = [&] { return FindPointOn(Get("VersionOverlay")).has_value(); };
    for (const char* button : {"QuestButton", "ArmyButton"}) {
        SCOPED_TRACE(button);
        Tap(button);
        Step(2);
        ASSERT_TRUE(IsShown("Backdrop"));
        EXPECT_TRUE(isInFront());

        LongPressAt(PointOn(Get("VersionOverlay")));
        Step(2);
        EXPECT_TRUE(IsShown("CheatsInterface"));
        EXPECT_TRUE(isInFront());
        // The string_view makes this compare letters; == on two char pointers would compare
        // addresses.
        if (std::string_view(button) == "ArmyButton") SavePictures("cheats-over-army");
        // The path picks the close button of the cheats, as the window below is still open.
        // PressBack then closes that one, so the next button is tapped with no window in the way.
        Tap("CheatsInterface/CloseButton");
        Step();
        EXPECT_FALSE(IsShown("CheatsInterface"));
        PressBack();
        Step(2);
    }
}

} // namespace
} // namespace client
