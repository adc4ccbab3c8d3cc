/*
 * Filters the player's army by the chosen state and the chosen kind of unit, then refills the list
 * and the numbers on the toggles. Each pass starts from a fresh list made by WholeArmy, so the two
 * choices are the only filtering state kept between calls. A toggle's event stores its choice
 * first, because the recount, the refill and the highlight all read it back. Initialize has to run
 * before OnEnable, which uses the game controller and the toggles.
 */
#include "client/screens/army/ArmyUnitPanel.h"

#include "client/core/state/GameController.h"
#include "client/screens/army/ArmyUnitItem.h"

namespace client {

void ArmyUnitPanel::Initialize(GameController& gameController, InChildren<ArmyFilterToggle> filterToggles,
                               InChildren<ArmyTypeToggle> typeToggles) {
    _gameController = &gameController;
    FilterToggles = std::move(filterToggles.Value);
    TypeToggles = std::move(typeToggles.Value);
}

void ArmyUnitPanel::OnEnable() {
    ListenWhileEnabled(_gameController->ArmyChanged, &ArmyUnitPanel::RefreshUnitList);
    for (const auto& toggle : FilterToggles)
        ListenWhileEnabled(toggle->OnFilterChanged, &ArmyUnitPanel::ApplyUnitState);
    for (const auto& toggle : TypeToggles) {
        ListenWhileEnabled(toggle->OnFilterChanged, &ArmyUnitPanel::ApplyUnitTypeFilter);
    }
}

// Joins each owned unit's config with its prototype. Without a player the result is empty.
std::vector<UnitFullInformation> ArmyUnitPanel::WholeArmy() const {
    std::vector<UnitFullInformation> army;
    const auto player = _gameController->Player();
    if (!player) return army;

    const auto& prototypes = _gameController->ConfigProvider().UnitPrototypes();
    for (const auto& [id, config] : player->army.OrEmpty()) {
        // An id with no prototype still yields an entry, with a null Prototype that is handed on
        // to the filters.
        const auto* found = prototypes.OrEmpty().Find(id);
        army.push_back({.Config = config, .InternalName = id, .Prototype = found ? *found : nullptr});
    }
    return army;
}

std::vector<UnitFullInformation> ArmyUnitPanel::GetFilteredArmy(UnitState state, const UnitFilter& filter) const {
    std::vector<UnitFullInformation> army = WholeArmy();
    std::erase_if(army, [&](const UnitFullInformation& unit) {
        return !UnitConfigStateExtensions::Match(unit.Config, state) || !filter.Match(unit.Prototype);
    });
    return army;
}

void ArmyUnitPanel::Load() {
    const auto army = WholeArmy();
    std::vector<std::pair<UnitFilter, int>> counts;
    // These counts cover the whole army, whatever state is chosen.
    for (const auto& mapping : UnitTypeFilter.UnitTypeMappings) {
        const auto count =
            std::ranges::count_if(army, [&](const auto& unit) { return mapping.Filter.Match(unit.Prototype); });
        // One entry is kept per filter: when two mappings share a filter, the later one replaces
        // the earlier.
        std::erase_if(counts, [&](const auto& entry) { return entry.first == mapping.Filter; });
        counts.emplace_back(mapping.Filter, static_cast<int>(count));
    }

    for (const auto& toggle : TypeToggles) {
        const auto found = std::ranges::find(counts, toggle->AssociatedUnitFilter, &std::pair<UnitFilter, int>::first);
        // A toggle whose filter has no mapping shows 0.
        toggle->SetCount(found != counts.end() ? found->second : 0);
    }
    ShowChosenState();
    ShowChosenType();
    RefreshFilterTogglesText();
    RefreshUnitList();
}

void ArmyUnitPanel::ApplyUnitState(UnitState state) {
    ActiveUnitStateFilter = state;
    RefreshFilterTogglesText();
    RefreshUnitList();
    ShowChosenState();
}

void ArmyUnitPanel::ApplyUnitTypeFilter(UnitFilter filter) {
    ActiveUnitFilter = filter;
    RefreshFilterTogglesText();
    RefreshUnitList();
    ShowChosenType();
}

void ArmyUnitPanel::RefreshFilterTogglesText() {
    for (std::size_t i = 0; i < FilterToggles.size(); ++i) {
        // The toggle's index is taken as the state's value, so the order of FilterToggles must
        // follow UnitState: the toggle at index 1 shows the count for the state whose value is 1.
        const auto army = GetFilteredArmy(static_cast<UnitState>(i), ActiveUnitFilter);
        FilterToggles[i]->SetCount(static_cast<int>(army.size()));
    }
}

void ArmyUnitPanel::RefreshUnitList() {
    auto provider = std::make_shared<ArmyUnitsProvider>(GetFilteredArmy(ActiveUnitStateFilter, ActiveUnitFilter),
                                                        ActiveUnitStateFilter);
    // Read before the call, since the provider is moved away in it.
    const int count = provider->Count();
    ScrollView->Refill(std::move(provider), count);
}

void ArmyUnitPanel::ShowChosenState() const {
    for (const auto& toggle : FilterToggles) toggle->UpdateState(toggle->State() == ActiveUnitStateFilter);
}

void ArmyUnitPanel::ShowChosenType() const {
    for (const auto& toggle : TypeToggles) toggle->UpdateState(toggle->AssociatedUnitFilter == ActiveUnitFilter);
}

} // namespace client
