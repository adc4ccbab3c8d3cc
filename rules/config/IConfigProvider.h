/*
 * Declares read-only access to the prototypes and shared settings, so that callers don't depend on
 * where the data comes from. Maps come back by reference and stay with the provider, while the
 * single settings objects come back as a `Ref`.
 */
#pragma once

#include "rules/base/Collections.h"
#include "rules/base/Ref.h"

namespace EVCommon {

// Declarations are enough, since the interface names these types only behind references and `Ref`.
class BattleGridLayoutProvider;
struct ConstructionPrototype;
struct ConversionRates;
struct DungeonPrototype;
struct EncounterPrototype;
struct GlobalMapComposition;
struct QuestPrototype;
struct UnitPrototype;

/// Id → prototype, in the file's order; absent when the file is. `Get(id)` gives an absent `Ref` for an unknown id.
template <class Prototype>
using PrototypeMap = Map<std::string, Ref<const Prototype>>;

class IConfigProvider {
public:
    virtual ~IConfigProvider() = default;

    virtual const PrototypeMap<ConstructionPrototype>& ConstructionPrototypes() const = 0;
    virtual const PrototypeMap<UnitPrototype>& UnitPrototypes() const = 0;
    virtual const PrototypeMap<EncounterPrototype>& EncounterPrototypes() const = 0;
    virtual const PrototypeMap<QuestPrototype>& QuestPrototypes() const = 0;
    virtual const PrototypeMap<DungeonPrototype>& DungeonPrototypes() const = 0;
    // Qualified, because the method's own name hides the type inside the class.
    virtual Ref<const EVCommon::ConversionRates> ConversionRates() const = 0;
    virtual Ref<const EVCommon::GlobalMapComposition> GlobalMapComposition() const = 0;
    virtual const BattleGridLayoutProvider& BattleGridLayouts() const = 0;
};

} // namespace EVCommon
