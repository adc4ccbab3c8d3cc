#include "rules/battle/BattleStateTracker.h"
#include "tests/data/Recordings.h"

#include <benchmark/benchmark.h>

namespace {

using namespace EVCommon;

/// Sets up and plays every recorded battle. An item is one command. Run it from the project's root.
void BattleReplay(benchmark::State& state) {
    const MemoryConfigProvider config = recordings::LoadConfig();
    const std::vector<recordings::Battle> battles = recordings::LoadBattles();
    const CombatRules rules;

    std::int64_t commands = 0;
    for (auto _ : state) {
        for (const recordings::Battle& battle : battles) {
            BattleStateTracker tracker(config, rules, battle);
            tracker.InitializeNewBattle(battle.Encounter, battle.Seed);
            for (const recordings::Step& step : battle.Steps) tracker.DispatchCommand(step.Command);
            commands += tracker.Progress();
        }
    }
    state.SetItemsProcessed(commands);
}

BENCHMARK(BattleReplay)->Unit(benchmark::kMicrosecond);

} // namespace
