#include "bench/support/FrameTiming.h"
#include "client/core/state/GameController.h"
#include "client/land/level/LandLevelManager.h"
#include "engine/drawing/Graphics.h"
#include "engine/drawing/Window.h"
#include "protocol/messages/Requests.h"
#include "rules/land/LandPrototype.h"
#include "rules/player/Player.h"
#include "tests/support/client/ClientHarness.h"

#include <chrono>

namespace {

using namespace client;

constexpr int WarmUpFrames = 120;
/// Enough for every texture of the land to be on the graphics card.
constexpr int WarmUpDrawnFrames = 5;
/// One in this many buildings has a timer running.
constexpr int TimedShare = 5;

/// A camp of that many lanterns, side by side in rows, a fifth of them being upgraded.
void FillLand(support::ClientHarness& client, int count) {
    const auto now =
        Timestamp::FromUnixTime(std::chrono::duration_cast<TimeSpan>(client.Clock.UtcNow().time_since_epoch()));
    client.server.EditProfile([&](EVCommon::Player& player) {
        auto& composition = player.Land->composition;
        composition = List<Ref<LandCompositionItem>>::Empty();
        composition->push_back(
            MakeRef<LandCompositionItem>({.id = Guid::NewGuid(), .type = "b_hq", .pos = {-12, -12}, .level = 1}));
        const int perRow = 50;
        for (int i = 0; i < count; ++i) {
            auto item = MakeRef<LandCompositionItem>(
                {.id = Guid::NewGuid(), .type = "b_lantern", .pos = {i % perRow - 10, i / perRow - 8}, .level = 1});
            if (i % TimedShare == 0) {
                item->type = "b_cottage";
                item->pos = {2 * (i % perRow) - 10, 2 * (i / perRow) + 200};
                item->level = 2;
                item->upgradeConfig = MakeRef<UpgradeConfig>();
                item->upgradeConfig->StartUpgrade(now, 86400);
            }
            composition->push_back(item);
        }
    });
}

struct Session {
    support::ClientHarness Client;

    explicit Session(int count) {
        Client.server.SkipAllQuests();
        FillLand(Client, count);
        Client.SignIn();
    }

    /// Asks for the player's own land again, which builds the scene anew.
    void Reload() {
        Client.Resolve<INetworkManager>().SendRequest(LandRequest{.Id = Client.Game().Player()->Id});
        Client.WaitForScene("LandScene");
    }

    std::size_t Frame() {
        Client.Step();
        return Graphics::Current().BuildFrame().Batches().size();
    }
};

/// A steady frame of the land: its buildings, their timers and the buttons over it, updated and batched.
void LandFrame(benchmark::State& state) {
    Session session(static_cast<int>(state.range(0)));
    for (int i = 0; i < WarmUpFrames; ++i) session.Frame();

    // The local server shares this thread; what it does for the connection's pings is not the land's.
    session.Client.server.IsPaused = true;
    bench::TimeFrames(state, [&] { return session.Frame(); });
    state.counters["constructions"] =
        static_cast<double>(session.Client.Resolve<LandLevelManager>().Constructions.size());
}

/// The same frame drawn in a hidden window as well, through the graphics driver; its time is mostly the driver's.
void LandFrameDrawn(benchmark::State& state) {
    std::unique_ptr<Window> window;
    try {
        window = std::make_unique<Window>(WindowOptions{.IsHidden = true});
    } catch (const std::exception& error) {
        return state.SkipWithError(error.what());
    }

    Session session(static_cast<int>(state.range(0)));
    for (int i = 0; i < WarmUpFrames; ++i) session.Frame();
    const auto frame = [&] {
        session.Client.Step();
        const DrawList& drawn = Graphics::Current().BuildFrame();
        window->Present(drawn);
        return drawn.Batches().size();
    };
    for (int i = 0; i < WarmUpDrawnFrames; ++i) frame();

    session.Client.server.IsPaused = true;
    bench::TimeFrames(state, frame);
}

/// From asking for the land until it stands, on a virtual clock that passes a frame at a time.
void LandLoad(benchmark::State& state) {
    Session session(static_cast<int>(state.range(0)));
    // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the loop's value only counts the runs
    for (auto _ : state) session.Reload();
}

BENCHMARK(LandFrame)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(LandFrameDrawn)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(LandLoad)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
