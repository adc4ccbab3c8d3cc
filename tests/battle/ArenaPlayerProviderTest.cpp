/*
 * Checks the player that ArenaPlayerProvider makes up from the configuration: an army with an
 * entry for each unit prototype, and a battle that is still being prepared.
 */
#include "client/battle/arena/ArenaPlayerProvider.h"

#include "rules/player/Player.h"
#include "tests/battle/BattleTest.h"

namespace client {
namespace {

using namespace testing;

TEST_F(BattleTest, TheArenaPlayerOwnsEveryUnitAndStandsInOneArenaBattle) {
    SignIn();
    const IConfigProvider& config = Game().ConfigProvider();
    const ArenaPlayerProvider provider(config, Resolve<ICombatRules>());

    const auto player = provider.Player();
    // Asking again must give the same player, not an equal new one.
    EXPECT_EQ(provider.Player(), player);
    EXPECT_EQ(player->army.OrEmpty().size(), config.UnitPrototypes().OrEmpty().size());
    for (const auto& [id, units] : player->army.OrEmpty()) {
        EXPECT_EQ(units.AliveCount, ArenaPlayerProvider::UnitsOfEachKind) << id;
        EXPECT_EQ(units.Level, 0) << id;
    }
    const auto& snapshot = *player->CurrentEncounter->CombatStateSnapshot;
    EXPECT_EQ(snapshot.PrototypeName, "arena");
    EXPECT_EQ(snapshot.State, BattleState::Preparing);
}

} // namespace
} // namespace client
