#include "protocol/layouts/BattleLayouts.h"
#include "protocol/wire/GeneratedResolver.h"
#include "rules/battle/Random.h"

namespace protocol {

using namespace EVCommon;

/// Its state is private, so it travels through its accessors.
template <>
inline constexpr auto Layout<PseudoRandom> = []<class Generator>(auto& table, Generator& random) {
    int seed = random.Seed();
    table.WireOnly(0, seed);
    if constexpr (!std::is_const_v<Generator>) random.Reset(seed);
};

template struct WireCodec<AbstractCommand>;
template struct WireCodec<CombatStateSnapshot>;

// No message carries these.
template struct WireCodec<LandEntranceItem>;
template struct WireCodec<OutpostItem>;
template struct WireCodec<PseudoRandom>;
template struct WireCodec<UnitUpgraderConfig>;

} // namespace protocol
