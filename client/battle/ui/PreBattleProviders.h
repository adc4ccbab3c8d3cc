#pragma once

#include "client/core/units/UnitFilter.h"
#include "client/core/units/UnitFullInformation.h"
#include "rules/config/IConfigProvider.h"
#include "rules/player/IPlayerContext.h"

#include <vector>

namespace client {

/// A source of the units offered before a battle.
class PreBattleAbstractProvider {
public:
    virtual ~PreBattleAbstractProvider() = default;

    UnitFilter Filter;

    virtual int Count() const { return static_cast<int>(_units.size()); }
    virtual const std::vector<UnitFullInformation>& Units() const { return _units; }
    virtual void ApplyFilter(const UnitFilter& filter) { Filter = filter; }

protected:
    std::vector<UnitFullInformation> _units;
};

/// The army's kinds that have living units.
class PreBattleArmyProvider final : public PreBattleAbstractProvider {
public:
    PreBattleArmyProvider(IPlayerProvider& playerProvider, IConfigProvider& configProvider)
        : _playerProvider(playerProvider), _configProvider(configProvider) {}

    void ApplyFilter(const UnitFilter& filter) override;

private:
    IPlayerProvider& _playerProvider;
    IConfigProvider& _configProvider;
};

/// Every kind of unit, as many as wanted, ordered by type.
class PreBattleAllUnitsProvider final : public PreBattleAbstractProvider {
public:
    explicit PreBattleAllUnitsProvider(IConfigProvider& configProvider) : _configProvider(configProvider) {}

    void ApplyFilter(const UnitFilter& filter) override;

private:
    IConfigProvider& _configProvider;
};

} // namespace client
