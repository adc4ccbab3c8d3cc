#include "client/core/network/INetworkManager.h"
#include "client/core/state/GameController.h"
#include "engine/ui/graphics/Text.h"
#include "tests/screens/ScreensTest.h"

#include <fmt/core.h>

namespace client {
namespace {

using namespace std::chrono_literals;
using namespace testing;

class DebugOverlayTest : public ScreensTest {
protected:
    Color ColorOf(std::string_view path) const { return Get(path).Require<ui::Text>().GetColor(); }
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

    const std::string ping = TextOf("LatencyCounter");
    server.Drop();
    EXPECT_EQ(ColorOf("LatencyCounter"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(TextOf("LatencyCounter"), ping);
}

} // namespace
} // namespace client
