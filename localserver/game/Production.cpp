#include "localserver/game/Handlers.h"
#include "localserver/game/Land.h"
#include "rules/economy/GameLogic.h"

#include <algorithm>
#include <limits>

namespace localserver {
namespace {

/// Pays out the whole hours since `startedAt` and moves it on by them, so that the hour under way is not lost.
Amounts Harvest(Visit& visit, const ProduceResourcesData& production, Timestamp& startedAt) {
    Require(!visit.Profile.IsLimitReachedForAllResources(production.resources), "The storage is full");

    constexpr std::chrono::seconds Period(GameLogic::ProducerRate);
    const std::int64_t periods = (visit.Now - startedAt) / Period;
    if (periods <= 0) return Amounts::Empty();

    Amounts yield = Amounts::Empty();
    for (const auto& [resource, rate] : production.resources) {
        const int limit = production.limit.OrEmpty().Get(resource, std::numeric_limits<int>::max() / 2);
        yield[resource] = static_cast<int>(std::min<std::int64_t>(periods * rate, limit));
    }
    startedAt += periods * Period;
    return visit.Profile.AddResources(yield);
}

} // namespace

void Handle(Visit& visit, const ConstructionResourceCollectRequest& request) {
    const LandCompositionItem& item = RequireConstruction(visit, request.ConstructionId);
    const auto production = RequireWorkingLevel(visit, item).Producer;
    Require(production && item.producer, "The construction produces nothing");

    // Too early is no error: the client has already restarted its own count, and the answer sets it right again.
    const Amounts collected = Harvest(visit, *production, item.producer->StartedAt);
    visit.Send(ConstructionResourceCollectResponse{item.id, collected, Amounts::Empty()});
    visit.Send(ConstructionPartialUpdateResponse{.ConstructionId = item.id, .ProducerConfig = item.producer});
}

void Handle(Visit& visit, const GlobalProducerCollectRequest& request) {
    const auto producer = FindGlobalProducer(visit, request.ProducerId);
    Require(producer && producer->IsActive(visit), "The producer does not work for the player");

    GlobalProducerConfig& state = visit.Profile.GlobalMapState->Producers.at(producer->Id);
    const Amounts collected = Harvest(visit, *producer->ProduceResources, state.StartedAt);
    visit.Send(GlobalProducerCollectResponse{producer->Id, collected});
}

} // namespace localserver
