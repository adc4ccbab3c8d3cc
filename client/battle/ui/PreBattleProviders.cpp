/*
 * Gathers the units on offer before a battle, either from the player's army or from the whole
 * configuration. Each ApplyFilter stores the filter and rebuilds the list from scratch, so Units
 * and Count reflect the player and configuration as they were at the last call.
 */
#include "client/battle/ui/PreBattleProviders.h"

#include "rules/player/Player.h"

#include <algorithm>
#include <tuple>

namespace client {

void PreBattleArmyProvider::ApplyFilter(const UnitFilter& filter) {
    PreBattleAbstractProvider::ApplyFilter(filter);
    _units.clear();
    const auto player = _playerProvider.Player();
    // The list is already cleared, so without a player or an army it stays empty.
    if (!player || !player->army.has_value()) return;

    for (const auto& [id, config] : player->army.OrEmpty()) {
        UnitFullInformation unit{.Config = config, .InternalName = id};
        if (const auto* prototype = _configProvider.UnitPrototypes().Find(id)) unit.Prototype = *prototype;
        if (filter.Match(unit.Prototype) && config.AliveCount > 0) _units.push_back(std::move(unit));
    }
}

void PreBattleAllUnitsProvider::ApplyFilter(const UnitFilter& filter) {
    PreBattleAbstractProvider::ApplyFilter(filter);
    _units.clear();
    for (const auto& [id, prototype] : _configProvider.UnitPrototypes().OrEmpty()) {
        UnitFullInformation unit{.Config = {.Level = 0, .AliveCount = 999}, .InternalName = id, .Prototype = prototype};
        if (filter.Match(prototype)) _units.push_back(std::move(unit));
    }
    // By type, and within a type in the configuration's order.
    std::vector<std::pair<UnitFullInformation, std::size_t>> ordered;
    ordered.reserve(_units.size());
    for (auto& unit : _units) ordered.emplace_back(std::move(unit), ordered.size());
    // The sort alone may reorder equals, so the original index breaks ties: if units 0 and 2 share
    // a type that sorts after unit 1's, the result is 1, 0, 2.
    std::ranges::sort(ordered, [](const auto& a, const auto& b) {
        return std::tuple(a.first.Prototype->type, a.second) < std::tuple(b.first.Prototype->type, b.second);
    });
    _units.clear();
    for (auto& [unit, index] : ordered) _units.push_back(std::move(unit));
}

} // namespace client
