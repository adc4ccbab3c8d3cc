/*
 * Prices time and resources in the premium currency and counts a player's idle workers, with
 * resource rates and worker demands read from the configuration.
 */
#include "rules/economy/GameLogic.h"

#include "rules/config/ConstructionPrototype.h"
#include "rules/config/IConfigProvider.h"
#include "rules/economy/ConversionRates.h"
#include "rules/player/Player.h"

#include <cmath>

namespace EVCommon {

int GameLogic::ConvertTimeToSpecialCurrency(double seconds) {
    return ToInt32(std::ceil(seconds * TimeToSpecialCurrencyFactor));
}

Optional<int> GameLogic::ConvertResourcesToSpecialCurrency(const Amounts& amounts) const {
    int price = 0;
    for (const auto& [resourceId, amount] : amounts.OrEmpty()) {
        const auto rate = _configProvider.ConversionRates()->GetCurrencyRate(resourceId);
        if (!rate) return {};
        // Rounds up for each resource before adding: at a rate of 100, an amount of 100 costs 1
        // and 101 costs 2.
        price = WrapAdd(price, WrapAdd(WrapDivide(WrapSubtract(amount, 1), *rate), 1));
    }
    return price;
}

int GameLogic::GetFreeWorkersCount(const Player& player) const {
    int workers = player.MaxWorkers();
    for (const auto& item : player.Land->GetBuildingsUnderConstruction()) {
        const auto prototype = _configProvider.ConstructionPrototypes().Get(item->type);
        const auto level = item->CurrentActiveLevel();
        // An item without a known prototype or an active level of at least 1 holds no workers.
        if (!prototype || !level || *level < 1) continue;

        if (const auto data = prototype->GetUpgradeData(*level)) workers = WrapSubtract(workers, data->Workers);
    }
    return workers;
}

} // namespace EVCommon
