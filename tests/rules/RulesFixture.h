/*
 * Gives the rules tests one player, a config and a clock, and is itself the context that the rules
 * read them from. The getters return the current fields, so a test can move the clock or even drop
 * the player between two calls. Build and StartBuilding add constructions to the player's land.
 */
#pragma once

#include "rules/config/MemoryConfigProvider.h"
#include "rules/player/IPlayerContext.h"
#include "rules/player/Player.h"

#include <gmock/gmock.h>

namespace EVCommon {

using namespace testing;

/// That many seconds into some day.
inline Timestamp At(double seconds) {
    return Timestamp::FromUnixTime({}).AddSeconds(seconds);
}

/// A player with a bare land, who is the context of the rules.
class RulesFixture : public Test, public IPlayerContext {
public:
    Ref<EVCommon::Player> Player() const override { return player; }
    const IConfigProvider& ConfigProvider() const override { return config; }
    Timestamp CurrentServerTime() const override { return now; }

protected:
    Ref<LandCompositionItem> Build(const char* type, int level) {
        return player->Land->composition.OrCreate().emplace_back(
            MakeRef<LandCompositionItem>({.type = type, .level = level}));
    }

    // The level is the one being built, not the one already reached; the timer runs for 60 seconds
    // from the present clock.
    void StartBuilding(const char* type, int level) {
        Build(type, level)->upgradeConfig = MakeRef<UpgradeConfig>({now, now.AddSeconds(60)});
    }

    // The maps are empty rather than absent, because changing absent resources throws AbsentError.
    Ref<EVCommon::Player> player = MakeRef<EVCommon::Player>({
        .army = Map<std::string, UnitConfig>::Empty(),
        .resources = Amounts::Empty(),
        .resourceLimits = Amounts::Empty(),
        .Land = MakeRef<LandPrototype>(),
    });
    MemoryConfigProvider config;
    Timestamp now = At(0);
};

} // namespace EVCommon
