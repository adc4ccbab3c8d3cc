/*
 * Instantiates the JSON codec for a fixed set of records, with their layouts in view.
 */
#include "protocol/json/JsonCodec.h"
#include "protocol/layouts/EventLayouts.h"
#include "protocol/layouts/PlayerLayouts.h"

namespace protocol {

using namespace EVCommon;

// Instantiating the whole struct emits its member functions, so these layouts must compile for all
// of them. The two lines at the end name Write alone and ask less of their layouts.
template struct JsonCodec<CombatStateSnapshot>;
template struct JsonCodec<EncounterUnitConfig>;
template struct JsonCodec<GuildInfo>;
template struct JsonCodec<LandCompositionItem>;
template struct JsonCodec<LandEntranceItem>;
template struct JsonCodec<LandPrototype>;
template struct JsonCodec<OutpostItem>;
template struct JsonCodec<Player>;
template struct JsonCodec<PlayerDeltaUpdate>;
template struct JsonCodec<PlayerSummary>;
template struct JsonCodec<RewardData>;
template struct JsonCodec<UnitConfig>;
template struct JsonCodec<UnitConfigDelta>;
template struct JsonCodec<UnitUpgraderConfig>;

// These are only written.
template std::string JsonCodec<AbstractBattleEvent>::Write(const AbstractBattleEvent&);
template std::string JsonCodec<AbstractCommand>::Write(const AbstractCommand&);

} // namespace protocol
