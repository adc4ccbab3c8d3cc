/*
 * Checks that game content, saved profiles, guilds and battle events survive the JSON reader and
 * writer, and that faulty text is reported at the right place. The larger tests read a record,
 * write it again and compare the two as parsed values. The smaller ones settle defaults,
 * enumerations, empty input, times and error places.
 */
#include "protocol/Json.h"

#include "rules/battle/BattleEvents.h"
#include "rules/config/GlobalMapComposition.h"
#include "rules/economy/ConversionRates.h"
#include "rules/guild/GuildInfo.h"
#include "rules/player/Player.h"
#include "rules/quests/QuestPrototype.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <gmock/gmock.h>

namespace protocol {
namespace {

using namespace EVCommon;
using namespace testing;

/// A member that the reader misses or the writer misnames makes the two differ.
template <class Record>
void ExpectWrittenAsRead(std::string_view text) {
    // Comparing parsed values ignores the order of members and the spacing, but not a missing or
    // additional member. Boost.JSON also tells 2 from 2.0, so a fractional member has to be
    // written as one.
    EXPECT_EQ(boost::json::parse(ToJson(*FromJson<Record>(text))), boost::json::parse(text));
}

// Returns the place named by the error, or "accepted" when the text is read without one.
// Exceptions of other types pass through and fail the test.
template <class Record>
std::string FaultyPlace(std::string_view text) {
    try {
        FromJson<Record>(text);
    } catch (const FormatError& error) {
        return error.Place();
    }
    return "accepted";
}

TEST(Json, ConstructionsKeepEveryMember) {
    // The empty upgrade must come back as {}, although reading it sets one worker, so the writer
    // leaves that default out. The explicit 0 workers of the second upgrade must be kept. The five
    // preconditions cover types 1 to 5, each with its own members.
    ExpectWrittenAsRead<PrototypeMap<ConstructionPrototype>>(R"({"Mill": {
        "icon": "i", "name": "n", "subtitle": "s", "desc": "", "size": {"x": 2, "y": 0}, "isStatic": true,
        "isIndestructible": true, "isInteractible": true, "isFloor": true, "isTree": true, "upgrades": [{}, {
            "cost": {"Gold": 5}, "time": 60, "workers": 0, "storage": {}, "trainer": {"unitList": ["scout"]},
            "healer": {"healSlots": 1, "healTime": 2, "unitTypes": [2, 5]},
            "producer": {"resources": {"wood": 1}, "limit": {"wood": 9}},
            "preconditions": [
                {"type": 1, "con": "a", "l": 2, "s": true}, {"type": 2, "con": "a", "c": 3},
                {"type": 3, "con": "a", "dep": "b", "rel": {"1": 2}}, {"type": 4, "key": "k"},
                {"type": 5, "con": "a", "unit": "u", "rel": {"3": 4}}]}]}})");
}

TEST(Json, UnitsKeepEveryMember) {
    // Resistances are keyed by a name or by a number, and both must return in the form given. In
    // the damage area, the first cell omits "p" and the second sets it to 0; the two must stay
    // different, so a zero is not taken for an omission.
    ExpectWrittenAsRead<UnitPrototype>(R"({
        "icon": "i", "name": "n", "desc": "d", "type": 2, "preferredRow": 1, "isBlocking": true, "isNeutral": true,
        "isHero": true, "expPerDeath": 3, "healCost": {"a": 1}, "healTime": 4, "buildCost": {"a": 2}, "buildTime": 5,
        "precon": [], "conseq": 2, "upgrades": [{
            "exp": 10, "upgradeCost": {"a": 3}, "upgradeTime": 6, "upgpc": [],
            "stats": {"hp": 1, "cover": 2, "agility": 3, "resist": {"flame": 50, "9": 1}},
            "skills": [{"damageAreaBehaviour": {"type": 0}}, {
                "name": "n", "animation": "a", "damageAnimation": "d", "icon": "i", "type": "stab", "minDamage": 1,
                "maxDamage": 2, "criticalRate": 3, "ignoreCover": true, "cooldown": 4, "ap": 5, "accuracy": 6,
                "warmup": 7, "damageAreaSide": 1, "effects": [{"type": 1, "duration": 2, "value": 3}],
                "damageAreaBehaviour": {"type": 1, "range": {"minY": 0, "maxY": 1, "minX": 2, "maxX": 3},
                    "damageArea": [{"pos": {"x": 0, "y": 0}}, {"p": 0, "pos": {"x": 1, "y": 0}, "o": 2}]}}]}]})");
}

TEST(Json, EncountersQuestsAndMapsKeepEveryMember) {
    // A wave may be null, and must remain so beside a real one.
    ExpectWrittenAsRead<EncounterPrototype>(R"({
        "name": "n", "description": "d", "icon": "i", "background": "b", "playerSlots": 1, "enemySlots": 2,
        "isPlayerTurn": true, "playerType": 0, "enemyType": 2, "playerUnits": [{"type": "a"}], "mainUnit": "m",
        "enemyWaves": [[{"type": "a", "rank": 2, "pos": {"x": 1, "y": 2}}], null], "playerLayout": 1, "enemyLayout": 2,
        "author": "A", "reward": {"xp": 1, "resources": {"a": {"min": 1, "max": 2}}, "units": {"u": 1}, "box": "b",
                                  "unlockables": ["k"]}})");
    // The number in "type" decides which kind of task is read, so each of the five needs its own
    // example.
    ExpectWrittenAsRead<QuestPrototype>(R"({
        "title": "t", "icon": "i", "precon": [], "rewards": {"xp": 1}, "next": ["q"], "finish": {},
        "start": {"fragments": [{"actor": "a", "text": "t", "layout": 1}]},
        "tasks": [{"type": 1, "count": 2, "constructionId": "c"}, {"type": 2, "constructionId": "c", "level": 2},
                  {"type": 3, "map": "m", "encounter": {"type": "e"}}, {"type": 4, "unitId": "u"},
                  {"type": 5, "unitId": "u"}]})");
    ExpectWrittenAsRead<DungeonPrototype>(R"({
        "name": "n", "icon": "i", "title": "t", "description": "d", "composition": [], "encounters": [{"type": "e"}],
        "dungeons": [{"type": "d"}], "blockers": [{"pos": {"x": 1, "y": 1}, "size": {"x": 2, "y": 2}}]})");
    ExpectWrittenAsRead<GlobalMapComposition>(R"({
        "p": {"pos": {"x": 1, "y": 2}}, "f": [{"pos": {"x": 3, "y": 4}, "con": []}],
        "pr": [{"pos": {"x": 5, "y": 6}, "t": "t", "id": "00112233-4455-6677-8899-aabbccddeeff", "i": "i", "n": "n",
                "con": [], "def": {"v": [{"t": "e", "con": []}], "rt": 60}, "res": {"limit": {"a": 1}}}]})");
    ExpectWrittenAsRead<ConversionRates>(R"({"currencies": {"gold": 10}, "time": 0.5})");
    ExpectWrittenAsRead<List<BuildMenuCategoryData>>(R"([{"icon": "i", "items": ["a"], "title": "t"}])");
}

TEST(Json, ASavedProfileAndGuildKeepEveryMember) {
    // The times cover a leap day, the smallest step of seven decimals and both ends of the range,
    // years 0001 and 9999. Some end in Z and some do not, and the writer must preserve that
    // difference. The unlockables are deliberately out of alphabetical order, since a list must
    // keep its sequence.
    ExpectWrittenAsRead<Player>(R"({
        "id": "10000000-0000-0000-0000-000000000000", "_partitionKey": "10000000-0000-0000-0000-000000000000",
        "name": "Ada", "exp": 1, "pvpPoints": 2, "resources": {"a": 1}, "resourceLimits": {"a": 2}, "session": "key",
        "army": {"u": {"lvl": 1, "aliveCount": 1, "trainedCount": 2, "deadCount": 3, "healingCount": 4, "exp": 5,
                       "u": {"startTime": "2024-02-29T23:59:59.0000001Z", "finishTime": "2024-03-01T00:00:00"}}},
        "currentLandId": "20000000-0000-0000-0000-000000000000", "guildId": "00000000-0000-0000-0000-000000000000",
        "quests": [{"questId": "q", "taskValue": {"0": 3}, "isActive": true}], "social": {"GooglePlay": "g"},
        "defenders": [], "friends": [], "unlockables": ["b", "a"], "device": {"30000000-0000-0000-0000-000000000000": "d"},
        "land": {"composition": [{"type": "c", "flipX": true, "level": 2, "upgradeConfig": {}, "healer": {},
            "producer": {"startedAt": "9999-12-31T23:59:59.9999999Z"},
            "trainer": {"queueState": {"items": [{"itemId": "u", "end": "0001-01-01T00:00:02", "duration": 2}],
                                       "slotsBusy": 1, "totalDuration": 2.0}}}]},
        "rnd_encounters": [{"encounter": {"map": "m"}, "spawnedAt": "2024-01-01T00:00:00Z", "killedAt": "0001-01-01T00:00:00"}],
        "globalMapState": {"p": {"40000000-0000-0000-0000-000000000000": {"s": "2024-01-01T00:00:00Z", "e": "2024-01-01T00:00:00Z"}}},
        "currentEncounterId": "50000000-0000-0000-0000-000000000000",
        "currentEncounter": {"id": "50000000-0000-0000-0000-000000000000", "s": {
            "trn": 1, "p": 2, "s": -3, "l": 0, "t": "e", "st": 3, "pg": {}, "eg": {"w": 1, "u": [{
                "id": 1, "type": "u", "p": {"x": 1, "y": 0}, "r": 1, "s": 1, "hp": 2, "ex": 3, "d": true, "is": true,
                "ef": [{"t": 1, "v": 2, "d": 3}], "sk": [{"r": 4}]}]}}}})");
    ExpectWrittenAsRead<GuildInfo>(
        R"({"name": "n", "description": "d", "exp": 1, "members": [{"role": 1}], "pendingInvites": []})");
}

TEST(Json, AnOmittedMemberGetsItsDeclaredDefaultNotTheOneOfItsCreation) {
    // The reader skips the unknown member instead of refusing the text.
    const auto construction = FromJson<ConstructionPrototype>(R"({"upgrades": [{}], "unknown": [1]})");
    EXPECT_FALSE(construction->IsInteractible);
    EXPECT_EQ(construction->upgrades[0]->Workers, 1);
    EXPECT_EQ(FromJson<UnitConfig>("{}")->Level, 1);
    EXPECT_EQ(FromJson<EncounterPrototype>("{}")->playerType, EncounterPrototype::ControllerType::Player);
    EXPECT_EQ(FromJson<AbstractQuestTask>(R"({"type": 4})")->Count, 0);
    // A list that is left out is null, which differs from the empty lists that the saved profile
    // above writes back as [].
    EXPECT_FALSE(FromJson<Player>("{}")->Quests);
    EXPECT_FALSE(FromJson<ConversionRates>("{}")->Currencies);
}

TEST(Json, AnEnumerationIsReadFromANumberOrANameInAnyCase) {
    // All three spellings mean the same value: its number, and its name in lower or upper case.
    for (const std::string type : {"3", R"("explosion")", R"("EXPLOSION")"}) {
        EXPECT_EQ(FromJson<SkillPrototype>(R"({"type": )" + type + "}")->type, DamageType::Explosion);
    }
    // A name works here too, where the type also decides which kind of precondition is made.
    EXPECT_EQ(FromJson<IPrecondition>(R"({"type": "unlocked"})")->Type(), PreconditionTypes::Unlocked);
}

TEST(Json, AnEmptyFileIsAbsentAndPrototypesKeepTheirOrder) {
    EXPECT_FALSE(ReadBuildMenu(""));
    EXPECT_FALSE(ReadPrototypes<QuestPrototype>(" \n"));
    EXPECT_FALSE(FromJson<ConversionRates>("null"));
    // A byte order mark at the start is skipped. "b" must stay before "a", so the map keeps the
    // order of the file and does not sort its keys.
    EXPECT_THAT(ReadPrototypes<QuestPrototype>("\uFEFF{\"b\": {}, \"a\": {}}"), ElementsAre(Key("b"), Key("a")));
}

TEST(Json, AnErrorNamesTheMembersPath) {
    using Units = PrototypeMap<UnitPrototype>;
    // Broken syntax is reported by line: the stray comma stands on the third. Wrong values are
    // reported by path, with list positions counted from 0, so a bad second precondition is
    // precon[1]. 2147483648 is one more than a 32-bit int can hold, and 1.5 is no whole number.
    // When "type" is missing altogether, the path ends at the element that lacks it.
    const std::pair<const char*, const char*> cases[]{
        {R"([])", "the top level"},
        {"{\n\"scout\": {\n,}}", "line 3"},
        {R"({"scout": {"size": null}})", "scout.size"},
        {R"({"scout": {"healTime": 2147483648}})", "scout.healTime"},
        {R"({"scout": {"healTime": 1.5}})", "scout.healTime"},
        {R"({"scout": {"precon": [{"type": 4}, {"type": 6}]}})", "scout.precon[1].type"},
        {R"({"scout": {"precon": [{"key": "k"}]}})", "scout.precon[0]"},
        {R"({"scout": {"precon": [{"type": 5, "rel": {"one": 1}}]}})", "scout.precon[0].rel.one"},
        {R"({"scout": {"upgrades": [{"stats": {"resist": {"ice": 1}}}]}})", "scout.upgrades[0].stats.resist.ice"},
    };
    for (const auto& [text, place] : cases) EXPECT_EQ(FaultyPlace<Units>(text), place) << text;
    // Nesting this deep must end in an ordinary format error, not in an exhausted stack.
    EXPECT_EQ(FaultyPlace<Units>(std::string(100'000, '[')), "line 1");

    // Refused in turn: 29 February in a year that is not a leap year, hour 24, text after the Z,
    // and the year 0.
    for (const std::string time :
         {"2023-02-29T00:00:00", "2024-01-01T24:00:00", "2024-01-01T00:00:00Zulu", "0000-01-01"}) {
        EXPECT_EQ(FaultyPlace<OutpostItem>(R"({"updated": ")" + time + "\"}"), "updated") << time;
    }
}

TEST(Json, ATimeWithAnOffsetIsTheSameInstant) {
    const auto updated = [](const std::string& time) {
        return FromJson<OutpostItem>(R"({"updated": ")" + time + "\"}")->UpdatedAt;
    };
    // Both are 09:30 UTC: 12:00 less 2:30, and 08:30 plus 1:00.
    EXPECT_EQ(updated("2024-01-01T12:00:00+02:30"), updated("2024-01-01T08:30:00-01:00"));
}

TEST(Json, ABattleEventCarriesItsTypeAndSeed) {
    // The event is passed as its base type, so the writer must find the actual kind and name it in
    // "type". The comparison is with the exact text, so here the order of members and the lack of
    // spaces count, and the empty effects list must be written as [].
    EXPECT_EQ(ToJson<AbstractBattleEvent>(EffectBattleEvent{7, {{.Damage = 3}}}),
              R"({"type":"effect","seed":7,"hits":[{"damage":3,"effects":[]}]})");
}

} // namespace
} // namespace protocol
