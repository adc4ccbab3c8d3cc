/*
 * Implements the configuration interface by returning its own members, most of them public so that
 * the owner can fill them directly. The getters for maps return references to those members, so a
 * later change shows through a reference already taken. Pure methods that an extended interface
 * adds are left for a derived class to implement.
 */
#pragma once

#include "rules/battle/BattleGridLayout.h"
#include "rules/config/IConfigProvider.h"

namespace EVCommon {

/// Serves whatever is put into its members. `Interface` is `IConfigProvider` or an extension of it.
template <class Interface>
class BasicConfigProvider : public Interface {
public:
    PrototypeMap<ConstructionPrototype> Constructions;
    PrototypeMap<UnitPrototype> Units;
    PrototypeMap<EncounterPrototype> Encounters;
    PrototypeMap<QuestPrototype> Quests;
    PrototypeMap<DungeonPrototype> Dungeons;
    // Handed out as a `Ref` by value, so replacing this member doesn't redirect a `Ref` that a
    // caller already holds.
    Ref<const EVCommon::ConversionRates> Rates;
    Ref<const EVCommon::GlobalMapComposition> GlobalMap;

    const PrototypeMap<ConstructionPrototype>& ConstructionPrototypes() const override { return Constructions; }
    const PrototypeMap<UnitPrototype>& UnitPrototypes() const override { return Units; }
    const PrototypeMap<EncounterPrototype>& EncounterPrototypes() const override { return Encounters; }
    const PrototypeMap<QuestPrototype>& QuestPrototypes() const override { return Quests; }
    const PrototypeMap<DungeonPrototype>& DungeonPrototypes() const override { return Dungeons; }
    Ref<const EVCommon::ConversionRates> ConversionRates() const override { return Rates; }
    Ref<const EVCommon::GlobalMapComposition> GlobalMapComposition() const override { return GlobalMap; }
    const BattleGridLayoutProvider& BattleGridLayouts() const override { return _gridLayouts; }

private:
    // Default-constructed and without a setter, unlike the members above.
    BattleGridLayoutProvider _gridLayouts;
};

using MemoryConfigProvider = BasicConfigProvider<IConfigProvider>;

} // namespace EVCommon
