/*
 * Loads the content folder into memory when constructed: the typed tables from Config first, then
 * the server's own data from Server/World.json. A file that cannot be read or parsed makes the
 * constructor throw, so no half-loaded GameData exists. The new player is kept as JSON text, from
 * which NewPlayer builds a separate profile at each call.
 */
#include "localserver/data/GameData.h"

#include "localserver/data/Files.h"
#include "localserver/data/JsonRecords.h"
#include "rules/config/ConstructionPrototype.h"
#include "rules/config/GlobalMapComposition.h"
#include "rules/economy/ConversionRates.h"

namespace localserver {
namespace {

// Passes the text of a file to `read` and puts the path before the message of what that throws.
// The file is read outside the try because the error of ReadFile names the path already. The
// result type follows `read` and may be void, as for World.json.
template <class Read>
auto ReadWith(const std::filesystem::path& path, Read read) {
    const std::string text = ReadFile(path);
    try {
        return read(text);
    } catch (const std::exception& error) {
        throw std::runtime_error(path.string() + ": " + error.what());
    }
}

} // namespace

GameData::GameData(const std::filesystem::path& contentFolder) {
    const auto folder = contentFolder / "Config";
    Config.Constructions = ReadWith(folder / "Buildings.json", protocol::ReadPrototypes<ConstructionPrototype>);
    Config.Units = ReadWith(folder / "Units.json", protocol::ReadPrototypes<UnitPrototype>);
    Config.Encounters = ReadWith(folder / "Encounters.json", protocol::ReadPrototypes<EncounterPrototype>);
    Config.Dungeons = ReadWith(folder / "Dungeons.json", protocol::ReadPrototypes<DungeonPrototype>);
    Config.Quests = ReadWith(folder / "Quests.json", protocol::ReadPrototypes<QuestPrototype>);
    Config.Rates = ReadWith(folder / "ConversionRates.json", protocol::FromJson<ConversionRates>);
    Config.GlobalMap = ReadWith(folder / "GlobalMap.json", protocol::FromJson<GlobalMapComposition>);

    // The categories of the menu are dropped and only their types kept, so a type that is in no
    // category does not enter Buildable.
    for (const auto& category : ReadWith(folder / "BuildMenu.json", protocol::ReadBuildMenu)) {
        for (const String& type : category.items) Buildable.insert(type);
    }

    ReadWith(contentFolder / "Server/World.json", [this](const std::string& text) { ReadWorld(text); });
}

void GameData::ReadWorld(const std::string& text) {
    const boost::json::value world = boost::json::parse(text);

    // Turned back into text, since NewPlayer parses it afresh each time; players made from one
    // shared record would change each other.
    _newPlayerJson = boost::json::serialize(world.at("newPlayer"));
    FirstQuests = value_to<std::vector<std::string>>(world.at("firstQuests"));
    // Counted in whole seconds: 90 in the file means a minute and a half.
    ProductionHeadStart = std::chrono::seconds(world.at("productionHeadStart").to_number<int>());
    NeighboursGuild = *ReadRecord<GuildInfo>(world.at("guild"));
    GuildGreeting = world.at("guildGreeting").as_string();
    ZoneBlockerLoot = *ReadRecord<RewardData>(world.at("loot").at("zoneBlocker"));

    for (const auto& profile : world.at("neighbours").as_array()) Neighbours.push_back(ReadRecord<Player>(profile));
    for (const auto& group : world.at("encounterGroups").as_array()) {
        EncounterGroups.push_back(*ReadRecord<EncounterGroup>(group));
    }
    // The keys of this object are the tree types themselves, so a new type needs only a new entry
    // in the file.
    for (const auto& [type, reward] : world.at("loot").at("trees").as_object()) {
        TreeLoot[type] = *ReadRecord<RewardData>(reward);
    }

    // A fault in it shows now, rather than at the first sign-in.
    NewPlayer();
}

Ref<Player> GameData::NewPlayer() const {
    auto player = protocol::FromJson<Player>(_newPlayerJson);
    // World.json may leave these parts out. They are created here because Account::FromJson
    // refuses a save in which one of them is null.
    player->army.OrCreate();
    player->resources.OrCreate();
    player->Quests.OrCreate();
    player->RandomEncounters.OrCreate();
    player->Land->composition.OrCreate();
    // Unlike the parts above, this one is made anew, whatever the JSON holds for it.
    player->GlobalMapState = MakeRef<GlobalMapState>();
    return player;
}

} // namespace localserver
