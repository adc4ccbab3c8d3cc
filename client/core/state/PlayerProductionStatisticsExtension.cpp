/*
 * Sums the hourly yield of one resource from two sources: the constructions on the player's land,
 * each at its current active level, and the world-map producers that are active for the context.
 * Both feed one running total through the same lambda. A source whose data is absent adds nothing.
 */
#include "client/core/state/PlayerProductionStatisticsExtension.h"

#include "rules/config/GlobalMapComposition.h"
#include "rules/config/IConfigProvider.h"
#include "rules/player/Player.h"

namespace client::PlayerProductionStatisticsExtension {

namespace {

Ref<const ProduceResourcesData> ProductionOf(const LandCompositionItem& item, const IConfigProvider& config) {
    const auto level = item.CurrentActiveLevel();
    // Null here means no yield, and the caller's `add` skips it.
    if (!item.producer || !level) return {};

    const auto prototype = config.ConstructionPrototypes().OrEmpty().Get(item.type);
    const auto upgrade = prototype ? prototype->GetUpgradeData(*level) : nullptr;
    return upgrade ? upgrade->Producer : nullptr;
}

} // namespace

int GetProductionPerHour(const IPlayerContext& context, std::string_view resourceId) {
    int total = 0;
    const auto add = [&](const Ref<const ProduceResourcesData>& production) {
        if (production) total = WrapAdd(total, production->resources.OrEmpty().Get(resourceId));
    };

    const auto& config = context.ConfigProvider();
    if (const auto player = context.Player(); player && player->Land) {
        for (const auto& item : player->Land->composition.OrEmpty()) add(ProductionOf(*item, config));
    }

    // Stands outside the check for a player, so world-map producers count even when there is no
    // land.
    if (const auto map = config.GlobalMapComposition()) {
        for (const auto& producer : map->Producers.OrEmpty()) {
            if (producer->IsActive(context)) add(producer->ProduceResources);
        }
    }
    return total;
}

} // namespace client::PlayerProductionStatisticsExtension
