/*
 * Turns recorded JSON files into battles and configuration that tests can replay and compare.
 * LoadBattles parses the whole file and hands each entry to ReadBattle, which uses ReadStep and
 * ReadOutcome for the parts. Commands are decoded from hex into objects, while snapshots stay as
 * hex text. A missing member or file throws, so an incomplete recording doesn't pass for a short
 * one.
 */
#include "tests/data/Recordings.h"

#include "protocol/Json.h"
#include "protocol/Wire.h"
#include "rules/player/Player.h"
#include "tests/data/Hex.h"

#include <boost/json/parse.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace recordings {

using namespace EVCommon;

namespace {

std::string LoadText(const std::string& fileName) {
    // Read on each call. The default folder is relative, so it depends on the directory the tests
    // are started from.
    const char* folder = std::getenv("RECORDED_DIR");
    const std::string path = std::string(folder ? folder : "tests/data/recorded") + '/' + fileName;
    const std::ifstream file(path);
    if (!file) throw std::runtime_error("Cannot read " + path);
    return (std::ostringstream() << file.rdbuf()).str();
}

Outcome ReadOutcome(const boost::json::value& json) {
    Outcome outcome{.Snapshot = TextOf(json, "snapshot")};
    for (const auto& event : json.at("events").as_array()) outcome.Events.emplace_back(event.as_string());
    return outcome;
}

// A step keeps its events and snapshot beside its own members, so the same JSON object is passed
// on to ReadOutcome. The side is cast from its number without a range check.
Step ReadStep(const boost::json::value& json) {
    return {
        .By = TextOf(json, "by"),
        .Side = static_cast<GridSide>(json.at("side").as_int64()),
        .Command = *protocol::WireCodec<AbstractCommand>::Deserialize(FromHex(TextOf(json, "command"))).Value,
        .After = ReadOutcome(json),
    };
}

Battle ReadBattle(const boost::json::value& json) {
    Battle battle;
    battle.Encounter = TextOf(json, "encounter");
    // Throws if the number doesn't fit an int exactly, so a seed is never silently cut.
    battle.Seed = json.at("seed").to_number<int>();
    battle.Opening = ReadOutcome(json.at("opening"));
    battle.Result = json.at("result");
    for (const auto& step : json.at("steps").as_array()) battle.Steps.push_back(ReadStep(step));

    battle.Profile = MakeRef<Player>();
    auto& army = battle.Profile->army.OrCreate();
    // Only the ids are recorded. Each unit gets a default entry, and an id that occurs twice still
    // makes one.
    for (const auto& unitId : json.at("army").as_array()) army[unitId.as_string()] = {};
    return battle;
}

} // namespace

boost::json::value LoadJson(const std::string& fileName) {
    return boost::json::parse(LoadText(fileName));
}

MemoryConfigProvider LoadConfig() {
    MemoryConfigProvider config;
    config.Units = protocol::ReadPrototypes<UnitPrototype>(LoadText("Units.json"));
    config.Encounters = protocol::ReadPrototypes<EncounterPrototype>(LoadText("Encounters.json"));
    return config;
}

std::vector<Battle> LoadBattles() {
    // Needs a name of its own: as_array returns a reference into the value, which has to live
    // through the loop.
    const boost::json::value json = LoadJson("battles.json");
    std::vector<Battle> battles;
    for (const auto& battle : json.as_array()) battles.push_back(ReadBattle(battle));
    return battles;
}

std::string TextOf(const boost::json::value& object, std::string_view member) {
    return std::string(object.at(member).as_string());
}

} // namespace recordings
