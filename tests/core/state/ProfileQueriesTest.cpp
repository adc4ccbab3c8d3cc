/*
 * Checks calculations and texts derived from a player's profile without a running game. The
 * fixture is itself the player context that the queries ask, and serves a player and a
 * configuration built in memory. Its clock stands still, so timers started at the current time
 * never run out. The filter and unit tests need no context and work on prototypes made on the
 * spot.
 */
#include "client/core/state/PlayerProductionStatisticsExtension.h"
#include "client/core/text/PreconditionProcessorWithLocales.h"
#include "client/core/units/UnitFilter.h"
#include "client/core/units/UnitFullInformation.h"
#include "rules/config/GlobalMapComposition.h"
#include "rules/config/MemoryConfigProvider.h"
#include "rules/player/IPlayerContext.h"
#include "rules/player/Player.h"
#include "rules/preconditions/Preconditions.h"
#include "tests/support/HarnessTest.h"

namespace client {
namespace {

using namespace std::chrono_literals;

// Makes production data for gold alone, so a query for another resource must find nothing.
Ref<const ProduceResourcesData> Yielding(int gold) {
    return MakeRef<ProduceResourcesData>({.resources = {{"gold", gold}}});
}

/// A player with a mill that yields 1, 10 and 100 gold at its three levels.
class ProfileQueriesTest : public support::HarnessTest, public IPlayerContext {
protected:
    ProfileQueriesTest() {
        const auto mill = MakeRef<ConstructionPrototype>({.name = "resource.gold"});
        // The position in the list is the level less one: 1 gold belongs to level 1, 10 to level 2
        // and 100 to level 3.
        for (const int gold : {1, 10, 100}) {
            mill->upgrades.OrCreate().push_back(MakeRef<ConstructionUpgradeData>({.Producer = Yielding(gold)}));
        }
        config.Constructions.OrCreate()["mill"] = mill;
        player->army.OrCreate();
        // Build appends to this list directly, so it has to exist before the first call.
        player->Land->composition.OrCreate();
    }

    // Inside this class the name Player means the method and hides the type, so the type is
    // written with its namespace.
    Ref<EVCommon::Player> Player() const override { return player; }
    const IConfigProvider& ConfigProvider() const override { return config; }
    // A fixed moment: upgrades and respawns measured against it stay exactly where a test put
    // them.
    Timestamp CurrentServerTime() const override { return Timestamp::FromUnixTime(1h); }

    // Adds a construction to the land. An upgrade started here runs for good, since the clock does
    // not move.
    void Build(const char* type, int level, bool isUpgrading) {
        const auto timer = MakeRef<UpgradeConfig>();
        if (isUpgrading) timer->StartUpgrade(CurrentServerTime(), 60);
        player->Land->composition.push_back(MakeRef<LandCompositionItem>(
            {.type = type, .level = level, .upgradeConfig = timer, .producer = MakeRef<ProducerConfig>()}));
    }

    // Writes each explanation into the same string, so anything left over from the one before
    // would show in the result.
    std::string Explain(const Ref<const IPrecondition>& precondition) {
        PreconditionProcessorWithLocales({}).LocalizePrecondition(_explanation, precondition, *this);
        return _explanation.Text();
    }

    MemoryConfigProvider config;
    Ref<EVCommon::Player> player = MakeRef<EVCommon::Player>({.Land = MakeRef<LandPrototype>()});

private:
    LocalizedString _explanation;
};

TEST_F(ProfileQueriesTest, ProductionCountsActiveLevelsAndConqueredProducers) {
    Build("mill", 1, true);
    Build("mill", 1, false);
    Build("mill", 3, true);
    Build("unknown", 1, false);

    const auto map = MakeRef<GlobalMapComposition>();
    for (const int gold : {1000, 5000}) {
        const auto producer = MakeRef<GlobalProducerPrototype>();
        producer->Id = Guid::NewGuid();
        producer->Defenders.RespawnTime = 60;
        producer->ProduceResources = Yielding(gold);
        map->Producers.OrCreate().push_back(producer);
    }
    config.GlobalMap = map;
    // Only the first producer is conquered. Its defenders fell at the current time and need 60 to
    // return, so it still counts; the second, with 5000, must not.
    player->GlobalMapState->Producers[map->Producers[0]->Id].SetKilledAt(CurrentServerTime());

    // An upgrading mill counts at the level below. Level 1 under way gives 0, finished level 1
    // gives 1, level 3 under way gives the 10 of level 2, and the unknown type gives nothing. With
    // 1000 from the conquered producer that makes 1011.
    EXPECT_EQ(PlayerProductionStatisticsExtension::GetProductionPerHour(*this, "gold"), 1011);
    EXPECT_EQ(PlayerProductionStatisticsExtension::GetProductionPerHour(*this, "iron"), 0);
}

TEST_F(ProfileQueriesTest, EachPreconditionSaysWhatIsLackingInOneReusedString) {
    const auto need = MakeRef<ConstructionPrecondition>();
    need->ConstructionType = "mill";
    need->Level = 2;
    EXPECT_EQ(Explain(need), "Needs Gold, level 2");

    const auto most = MakeRef<ConstructionMaxCountPrecondition>();
    most->ConstructionType = "unknown";
    most->Count = 4;
    // There is no prototype for this type and so no name to translate, which leaves the type
    // itself as the text.
    EXPECT_EQ(Explain(most), "unknown: no more than 4");

    const auto units = MakeRef<UnitMaxCountPrecondition>();
    units->ConstructionType = "mill";
    // Maps a construction's level to the number of units allowed: none at level 1, five at level
    // 3. The first level that allows a unit is 3, and the text names it.
    units->Relation = std::map<int, int>{{1, 0}, {3, 5}};
    EXPECT_EQ(Explain(units), "Needs Gold, level 3");

    const auto related = MakeRef<ConstructionMaxCountForConstructionLevelPrecondition>();
    related->RelatedConstructionType = "mill";
    // No level in this table allows more than zero, so there is no level to ask for and the text
    // only states the limit.
    related->Relation = std::map<int, int>{{1, 0}};
    EXPECT_EQ(Explain(related), "Limit reached");

    EXPECT_EQ(Explain(MakeRef<UnlockedPrecondition>()), "Not unlocked yet");
    // Null is accepted. It comes right after another message, so text that was not cleared from
    // the shared string would fail here.
    EXPECT_EQ(Explain(nullptr), "");
}

TEST(UnitFilter, KeepsOnlyWhatMatchesBothItsHalves) {
    const auto soldier = MakeRef<UnitPrototype>({.type = UnitType::Infantry});
    const auto captain = MakeRef<UnitPrototype>({.type = UnitType::Infantry, .IsHero = true});
    // Gives both answers at once, the soldier's first and the captain's second. They differ only
    // in being a hero.
    const auto kept = [&](UnitFilter filter) { return std::pair(filter.Match(soldier), filter.Match(captain)); };

    EXPECT_EQ(kept(UnitFilter::Empty), std::pair(true, true));
    EXPECT_EQ(kept({UnitType::Infantry, HeroFilter::Hero}), std::pair(false, true));
    EXPECT_EQ(kept({UnitType::Any, HeroFilter::Ordinal}), std::pair(true, false));
    // Any kind of hero passes, yet the type does not match, so the other half alone must reject
    // both.
    EXPECT_EQ(kept({UnitType::Tank, HeroFilter::Any}), std::pair(false, false));
    // Null is rejected even by the filter that lets both units through.
    EXPECT_FALSE(UnitFilter::Empty.Match(nullptr));
}

TEST(UnitFullInformation, LooksAtTheNextRankWhileThereIsOne) {
    const auto prototype = MakeRef<UnitPrototype>();
    // The entry at index 0 belongs to rank 1. The next one, at index 1, holds what the step to
    // rank 2 needs, so a unit's level is also the index of its next rank.
    prototype->Upgrades.push_back(MakeRef<UnitUpgradeData>());
    prototype->Upgrades.push_back(MakeRef<UnitUpgradeData>({.ExpRequired = 50, .upgradeCost = {{"gold", 5}}}));
    UnitFullInformation unit{{.Level = 1, .Exp = 49}, "scout", prototype};
    EXPECT_FALSE(unit.CanBeUpgraded());
    EXPECT_EQ(unit.GetMaxExpForCurrentLevel(), 50);
    EXPECT_EQ(unit.GetUpgradeCost().at("gold"), 5);

    // The requirement is inclusive: 49 was too little and 50 is enough.
    unit.Config.Exp = 50;
    EXPECT_TRUE(unit.CanBeUpgraded());

    unit.Config = {.Level = 2, .Exp = 70};
    EXPECT_FALSE(unit.CanBeUpgraded());
    // Rank 2 is the last of the two entries. With no requirement left to show, the unit's own 70
    // is returned as the maximum, and there is no cost.
    EXPECT_EQ(unit.GetMaxExpForCurrentLevel(), 70);
    EXPECT_FALSE(unit.GetUpgradeCost());
}

} // namespace
} // namespace client
