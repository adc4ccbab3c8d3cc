/*
 * Instantiates JsonCodec for the configuration types, because its member bodies are in
 * json/JsonCodec.h, which Json.h does not include. Code that includes Json.h alone links against
 * these instantiations, so a type that is instantiated nowhere still compiles there and fails at
 * link time.
 */
#include "protocol/json/JsonCodec.h"
#include "protocol/layouts/ConfigLayouts.h"

namespace protocol {

using namespace EVCommon;

// The configuration files.
template struct JsonCodec<List<BuildMenuCategoryData>>;
template struct JsonCodec<PrototypeMap<ConstructionPrototype>>;
template struct JsonCodec<PrototypeMap<UnitPrototype>>;
template struct JsonCodec<PrototypeMap<EncounterPrototype>>;
template struct JsonCodec<PrototypeMap<DungeonPrototype>>;
template struct JsonCodec<PrototypeMap<QuestPrototype>>;
template struct JsonCodec<ConversionRates>;
template struct JsonCodec<GlobalMapComposition>;

// Their records on their own.
template struct JsonCodec<AbstractQuestTask>;
template struct JsonCodec<ConstructionPrototype>;
template struct JsonCodec<DungeonPrototype>;
template struct JsonCodec<EncounterGroup>;
template struct JsonCodec<EncounterPrototype>;
template struct JsonCodec<IPrecondition>;
template struct JsonCodec<PreconditionList>;
template struct JsonCodec<QuestPrototype>;
template struct JsonCodec<SkillPrototype>;
template struct JsonCodec<UnitPrototype>;

// An empty text or null gives an empty list instead of an absent one; malformed text still throws.
List<BuildMenuCategoryData> ReadBuildMenu(std::string_view text) {
    const auto categories = FromJson<List<BuildMenuCategoryData>>(text);
    if (!categories) return {};
    return std::move(*categories);
}

} // namespace protocol
