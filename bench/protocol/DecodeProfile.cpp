/*
 * Times the decoding of a player's profile whose land holds as many constructions as the argument
 * says. The profile is built and serialized once, before the loop, so that only decoding and the
 * release of the previous result are timed.
 */
#include "protocol/Wire.h"
#include "protocol/messages/Responses.h"

#include <benchmark/benchmark.h>

namespace {

using namespace EVCommon;

/// Every fourth construction is being upgraded, every fourth trains, and every other produces.
Ref<LandCompositionItem> MakeConstruction(int index) {
    const auto time = Timestamp::FromUnixTime(std::chrono::seconds(1'700'000'000 + index * 37));
    // Index 75 gives type "b_workshop_15" at {5, 1} with level 1. Rows of 70 keep the positions
    // distinct.
    auto item = MakeRef<LandCompositionItem>({
        .id = Guid::NewGuid(),
        .type = "b_workshop_" + std::to_string(index % 20),
        .pos = {index % 70, index / 70},
        .level = 1 + index % 5,
    });

    // The three cases exclude each other: 0 upgrades, 1 produces, 2 trains, 3 produces, then the
    // pattern repeats.
    if (index % 2 == 1) item->producer = MakeRef<ProducerConfig>({time});
    if (index % 4 == 0) item->upgradeConfig = MakeRef<UpgradeConfig>({time, time.AddSeconds(600)});
    if (index % 4 == 2) {
        item->trainer = MakeRef<TrainerConfig>();
        item->trainer->queueState.Enqueue("rifleman", 60, time);
    }
    return item;
}

void DecodeProfile(benchmark::State& state) {
    const auto player = MakeRef<Player>({.Id = Guid::NewGuid(), .name = "Ada", .Land = MakeRef<LandPrototype>()});
    // This part stays the same for each argument, so it weighs more in the small profiles.
    for (int i = 0; i < 20; ++i) {
        player->army.OrCreate()["unit_" + std::to_string(i)] = {.Level = 1, .AliveCount = i};
        player->resources.OrCreate()["resource_" + std::to_string(i)] = 1000 * i;
    }
    for (int i = 0; i < state.range(); ++i) player->Land->composition.OrCreate().push_back(MakeConstruction(i));
    const protocol::Bytes message = protocol::SerializeResponse(PlayerResponse{.Player = player});

    // As in the client, each profile lives until the next replaces it.
    protocol::Decoded<IResponse> current;
    for (auto _ : state) {
        current = protocol::DeserializeResponse(message);
        benchmark::DoNotOptimize(current);
    }
    // An item is one construction, which makes the rates of the three sizes comparable.
    state.SetItemsProcessed(state.iterations() * state.range());
}

BENCHMARK(DecodeProfile)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace
