/*
 * Fills the configuration tables one after another; LoadFile reads a file as text and hands it to
 * the parser given as its template argument. Progress is reported between the steps, and the event
 * is raised only at the end. An exception on the way leaves the tables loaded so far replaced, the
 * rest as they were, and the event unraised.
 */
#include "client/core/config/CatalogConfigProvider.h"

#include "engine/assets/Catalogue.h"
#include "engine/data/Json.h"
#include "protocol/Json.h"
#include "rules/config/GlobalMapComposition.h"
#include "rules/economy/ConversionRates.h"

#include <fmt/core.h>

namespace client {

namespace {

// Parse({}) only gives the task its result type and is not run there.
template <auto Parse>
Task<decltype(Parse({}))> LoadFile(std::string path) {
    const std::string text = co_await CatalogExtensions::LoadTextAssetAsString(path);
    try {
        co_return Parse(text);
    } catch (const protocol::FormatError& error) {
        // The parser sees only the text, so the path is added here; exceptions of other types pass
        // through unchanged.
        throw DataError(fmt::format("{}: {}", path, error.what()));
    }
}

} // namespace

Task<> CatalogConfigProvider::LoadConfigs(ProgressCallback progress) {
    using protocol::FromJson;
    using protocol::ReadPrototypes;

    // Once, so that the overlay shows what is under way; the files themselves take a few milliseconds together.
    co_await NextFrame();

    _buildMenu = co_await LoadFile<protocol::ReadBuildMenu>("Config/BuildMenu.json");
    Report(progress, 0.1f);
    Constructions = co_await LoadFile<ReadPrototypes<ConstructionPrototype>>("Config/Buildings.json");
    Report(progress, 0.2f);
    Units = co_await LoadFile<ReadPrototypes<UnitPrototype>>("Config/Units.json");
    Report(progress, 0.3f);
    Encounters = co_await LoadFile<ReadPrototypes<EncounterPrototype>>("Config/Encounters.json");
    Report(progress, 0.4f);
    Dungeons = co_await LoadFile<ReadPrototypes<DungeonPrototype>>("Config/Dungeons.json");
    Report(progress, 0.5f);
    Quests = co_await LoadFile<ReadPrototypes<QuestPrototype>>("Config/Quests.json");
    Report(progress, 0.7f);
    Rates = co_await LoadFile<FromJson<EVCommon::ConversionRates>>("Config/ConversionRates.json");
    Report(progress, 0.8f);
    GlobalMap = co_await LoadFile<FromJson<EVCommon::GlobalMapComposition>>("Config/GlobalMap.json");
    Report(progress, 0.9f);
    _settings = GlobalProjectSettings::Load(_overrides);
    Report(progress, 1);
    // Destroys the former provider, so a reference from BattleGridLayouts() must not be kept
    // across a load.
    _gridLayouts = std::make_unique<BattleGridLayoutProvider>();

    ConfigsLoaded.Raise();
}

Task<std::string> CatalogExtensions::LoadTextAssetAsString(std::string path) {
    try {
        co_return (co_await catalogue::FindText(std::move(path))).value_or("");
    } catch (const DataError&) {
        co_return "";
    }
}

} // namespace client
