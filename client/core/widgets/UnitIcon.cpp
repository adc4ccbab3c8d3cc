/*
 * Looks a unit up in the config for its portrait and writes the count beside it; Initialize must
 * come first.
 */
#include "client/core/widgets/UnitIcon.h"

#include "client/core/assets/ResourceManager.h"
#include "rules/config/UnitPrototype.h"

namespace client {

void UnitIcon::Set(std::string_view unitId, int value) {
    const auto prototype = _configProvider->UnitPrototypes().OrEmpty().Get(unitId);
    // The null sprite also replaces a portrait left by an earlier unit.
    Icon->SetSprite(prototype ? ResourceManager::LoadUnitIcon(prototype->icon) : nullptr);
    Count->SetNumber(value);
}

} // namespace client
