#pragma once

#include "rules/config/EncounterPrototype.h"
#include "rules/config/MemoryConfigProvider.h"
#include "rules/guild/GuildInfo.h"
#include "rules/player/Player.h"

#include <filesystem>
#include <string>
#include <vector>

namespace localserver {

using namespace EVCommon;

/// The configuration that the client reads too, and the world that only the server knows (see docs/game.md).
struct GameData {
    MemoryConfigProvider Config;
    StringSet Buildable;

    std::vector<std::string> FirstQuests;
    TimeSpan ProductionHeadStart{};
    std::vector<Ref<Player>> Neighbours;
    GuildInfo NeighboursGuild;
    std::string GuildGreeting;
    std::vector<EncounterGroup> EncounterGroups;
    OrderedMap<std::string, RewardData> TreeLoot;
    RewardData ZoneBlockerLoot;

    /// A failure names the file.
    explicit GameData(const std::filesystem::path& contentFolder);

    /// A starting profile that shares nothing with any other.
    Ref<Player> NewPlayer() const;

private:
    void ReadWorld(const std::string& text);

    std::string _newPlayerJson;
};

} // namespace localserver
