/*
 * Watches for memory that grows as the client moves between scenes. It signs in to a local server,
 * loads scenes in a fixed cycle and compares the resident memory after change 50 with that after
 * change 200. The results are the counters; the time matters less.
 */
#include "client/core/state/GameController.h"
#include "rules/player/Player.h"
#include "tests/support/client/ClientHarness.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

namespace {

using namespace client;

/// The resident memory of this process, in MiB.
double ResidentMiB() {
    // The first two fields of statm are the total and the resident size, in pages. If the file
    // can't be read, the result is 0. With pages of 4096 bytes, 25,600 resident pages give 100
    // MiB.
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// The land, the world map and a battle in turn, 200 changes of scene: what the first fifty leave resident should
/// stay, give or take, for the rest.
void SceneChanges(benchmark::State& state) {
    constexpr int Changes = 200;
    for (auto _ : state) {
        support::ClientHarness client;
        client.server.SkipAllQuests();
        client.server.SetUnits("u_ranger", {.Level = 1, .AliveCount = 4, .TrainedCount = 4});
        client.SignIn();
        const Guid arena = client.server.Profile().Land->encounters.OrEmpty().front().id;

        double afterFifty = 0;
        for (int change = 1; change <= Changes; ++change) {
            // The cycle is map, battle, land. Changes 50 and 200 both leave 2 and so end in the
            // battle, which means both readings are taken in the same kind of scene.
            switch (change % 3) {
            case 0:
                client.Game().LoadScene(GameController::SceneLand);
                client.WaitForScene("LandScene");
                break;
            case 1:
                client.Game().LoadScene(GameController::SceneMap);
                client.WaitForScene("MapScene");
                break;
            default:
                client.Game().LoadEncounterScene(arena);
                client.WaitForScene("BattleScene");
                break;
            }
            client.Step(5);
            if (change == 50) afterFifty = ResidentMiB();
        }
        const double atTheEnd = ResidentMiB();
        state.counters["rss_after_50_MiB"] = afterFifty;
        state.counters["rss_after_200_MiB"] = atTheEnd;
        // Growth of 15 MiB over the last 150 changes would give 102.4 KiB for each.
        state.counters["growth_per_change_KiB"] = (atTheEnd - afterFifty) * 1024.0 / (Changes - 50);
    }
}
BENCHMARK(SceneChanges)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
