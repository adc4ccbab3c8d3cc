#pragma once

#include "client/core/Namespaces.h"
#include "engine/localization/LocalizedString.h"
#include "rules/config/UnitPrototype.h"

namespace client {

enum class HeroFilter { Any = 0, Ordinal = 1, Hero = 2 };

struct UnitFilter {
    /// Matches every unit.
    static const UnitFilter Empty;

    EVCommon::UnitType UnitType = EVCommon::UnitType::Any;
    HeroFilter HeroType = HeroFilter::Any;

    /// False for an absent prototype.
    bool Match(const Ref<const UnitPrototype>& prototype) const;

    int GetHashCode() const;
    bool operator==(const UnitFilter&) const = default;
};

inline const UnitFilter UnitFilter::Empty{};

/// One tab of a list of units.
struct UnitTypeLocalizationItem {
    UnitFilter Filter;
    engine::LocalizedString LocalizedString;
    /// The key of its icon.
    std::string Image;
};

struct UnitTypeFilter {
    std::vector<UnitTypeLocalizationItem> UnitTypeMappings;
};

} // namespace client
