#pragma once

#include "client/core/state/GameController.h"
#include "client/land/constructions/Construction.h"
#include "client/land/level/LandLevelManager.h"
#include "rules/land/LandPrototype.h"
#include "tests/support/client/ClientTest.h"

namespace client {

/// The player's own land against the local server, quests out of the way.
class LandTest : public support::ClientTest {
protected:
    LandTest() { server.SkipAllQuests(); }

    LandLevelManager& Driver() { return Resolve<LandLevelManager>(); }

    /// The server's clock, which is the test's.
    Timestamp Now() const {
        return Timestamp::FromUnixTime(std::chrono::duration_cast<TimeSpan>(Clock.UtcNow().time_since_epoch()));
    }

    /// The newcomer's building of that type, as the server holds it.
    LandCompositionItem& ItemOf(EVCommon::Player& player, std::string_view type) {
        for (const auto& item : player.Land->composition.OrEmpty()) {
            if (item->type == type) return *item;
        }
        throw std::out_of_range(std::string(type));
    }

    Construction& Building(std::string_view type) {
        for (const auto& [id, construction] : Driver().Constructions) {
            if (construction && construction->Type == type) return *construction;
        }
        throw std::out_of_range(std::string(type));
    }
};

} // namespace client
