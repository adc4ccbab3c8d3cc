#pragma once

#include "rules/battle/CombatRules.h"
#include "rules/config/IConfigProvider.h"
#include "rules/player/IPlayerContext.h"

namespace client {

/// A player made without the server, who owns every kind of unit and stands in a fresh battle in the arena.
class ArenaPlayerProvider final : public EVCommon::IPlayerProvider {
public:
    static constexpr int UnitsOfEachKind = 999;

    /// Both must outlive the provider.
    ArenaPlayerProvider(const EVCommon::IConfigProvider& configProvider, const EVCommon::ICombatRules& combatRules)
        : _configProvider(configProvider), _combatRules(combatRules) {}

    /// Made when first asked for. The configuration must have the encounter "arena".
    EVCommon::Ref<EVCommon::Player> Player() const override;

private:
    EVCommon::Ref<EVCommon::Player> CreatePlayer() const;

    const EVCommon::IConfigProvider& _configProvider;
    const EVCommon::ICombatRules& _combatRules;
    mutable EVCommon::Ref<EVCommon::Player> _player;
};

} // namespace client
