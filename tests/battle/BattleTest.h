#pragma once

#include "client/battle/driver/BattleLevelManager.h"
#include "tests/support/client/ClientTest.h"

namespace client {

/// A player with rangers and an encounter of each kind on the land, signed in.
class BattleTest : public support::ClientTest {
protected:
    static constexpr const char* Thieves = "e_thieves";

    void SetUp() override;

    /// Puts the encounter on the land before the sign-in.
    Guid AddEncounter(const char* type);

    /// Taps the encounter on the land and its start button, and waits until the battle shows.
    void Enter(Guid encounter);

    BattleLevelManager& Level() const { return Resolve<BattleLevelManager>(); }
    BattleStateTracker& Simulation() const { return *Level().Simulation(); }

    /// Until the battle waits for the player, or is over.
    void PlayUntilPlayerTurn();
    /// Until the result screen shows.
    void PlayUntilResult();
    /// Until the battle is over, while the winners still celebrate: both sides then hold the same battle.
    void ExpectTheServersBattleAtTheEnd();

    /// Whether the frame draws each part of the unit's clip in the colour, times the part's own.
    static bool IsDrawnIn(const UnitView& unit, Color colour);

    /// The client's battle and the server's, written out.
    std::string ClientSnapshot() const;
    std::string ServerSnapshot();
};

} // namespace client
