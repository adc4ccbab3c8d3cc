/*
 * Builds a local player on the first request and hands the same object to later callers, so a
 * change made through one reference shows through the others. The build ends by running a tracker
 * over the new army and storing its snapshot as the current encounter.
 */
#include "client/battle/arena/ArenaPlayerProvider.h"

#include "rules/battle/BattleStateTracker.h"
#include "rules/player/Player.h"

namespace client {

using namespace EVCommon;

Ref<Player> ArenaPlayerProvider::Player() const {
    // CreatePlayer sets _player before it returns, so a call from inside it gets the unfinished
    // player instead of recursing.
    if (!_player) _player = CreatePlayer();
    return _player;
}

Ref<Player> ArenaPlayerProvider::CreatePlayer() const {
    auto player = MakeRef<EVCommon::Player>();
    player->name = "Player";
    player->resources.OrCreate();
    player->Defenders.OrCreate();
    for (const auto& [id, prototype] : _configProvider.UnitPrototypes().OrEmpty()) {
        player->army.OrCreate()[id] = UnitConfig{.Level = 0, .AliveCount = UnitsOfEachKind};
    }

    // The tracker asks this provider for the army, which must be in place by then.
    _player = player;
    BattleStateTracker battle(_configProvider, _combatRules, *this);
    battle.InitializeNewBattle("arena", 0);
    player->CurrentEncounter = MakeRef<EncounterState>(
        {.Id = Guid(), .CombatStateSnapshot = MakeRef<CombatStateSnapshot>(battle.ToSnapshot())});
    return player;
}

} // namespace client
