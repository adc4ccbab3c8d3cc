/*
 * Accepts a unit prototype when both its type and its hero flag fit the filter, and hashes the
 * same two fields.
 */
#include "client/core/units/UnitFilter.h"

namespace client {

bool UnitFilter::Match(const Ref<const UnitPrototype>& prototype) const {
    if (!prototype) return false;
    if (UnitType != EVCommon::UnitType::Any && UnitType != prototype->type) return false;

    return HeroType == HeroFilter::Any || HeroType == (prototype->IsHero ? HeroFilter::Hero : HeroFilter::Ordinal);
}

int UnitFilter::GetHashCode() const {
    // Unsigned arithmetic wraps instead of overflowing.
    return static_cast<int>(static_cast<unsigned>(UnitType) * 397 ^ static_cast<unsigned>(HeroType));
}

} // namespace client
