/*
 * Writes an account as one JSON object and reads it back, refusing a save that lacks a key or a
 * needed part of the profile.
 */
#include "localserver/accounts/Account.h"

#include "localserver/data/JsonRecords.h"

namespace localserver {

namespace json = boost::json;

std::string Account::ToJson() const {
    // A new saved field needs an entry here and in FromJson, where `at` then throws for older
    // saves without it.
    return json::serialize(json::object{
        {"number", Number},
        {"profile", WriteRecord(*Profile)},
        {"sessionKeyHash", SessionKeyHash},
        {"completedQuests", json::value_from(CompletedQuests)},
        {"respawnTicks", json::value_from(RespawnTicks)},
    });
}

Account Account::FromJson(const std::string& text) {
    const json::value save = json::parse(text);
    Account account{
        .Number = value_to<std::size_t>(save.at("number")),
        .Profile = ReadRecord<Player>(save.at("profile")),
        .SessionKeyHash = value_to<std::string>(save.at("sessionKeyHash")),
        .CompletedQuests = value_to<std::set<std::string>>(save.at("completedQuests")),
        .RespawnTicks = value_to<std::map<std::string, std::int64_t>>(save.at("respawnTicks")),
    };

    const Player& player = *account.Profile;
    // A profile can parse and still have null parts. Throwing here makes Store set the file aside
    // rather than take in such an account.
    const bool isWhole = player.army && player.resources && player.resourceLimits && player.Quests &&
                         player.RandomEncounters && player.Land->composition && player.GlobalMapState->Producers;
    if (!isWhole) throw std::runtime_error("The profile is incomplete");
    return account;
}

} // namespace localserver
