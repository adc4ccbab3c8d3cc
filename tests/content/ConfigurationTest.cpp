/*
 * Loads the game data and follows the ids in it from one part to another, expecting the target to
 * exist. Small fixture helpers check one id, while Reward, Preconditions, Formation and Land take
 * a larger piece apart and pass its ids on to them. The tests walk the lists and maps of the data
 * and hand the entries to these helpers. SCOPED_TRACE names the entry being checked, since a
 * helper prints little more than the id it looked up.
 */
#include "localserver/data/GameData.h"
#include "rules/config/ConstructionPrototype.h"
#include "rules/config/GlobalMapComposition.h"
#include "rules/config/UnitPrototype.h"
#include "rules/economy/ConversionRates.h"
#include "rules/economy/GameLogic.h"
#include "rules/preconditions/Preconditions.h"
#include "rules/quests/QuestPrototype.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace EVCommon;

/// Every id that the configuration refers to exists.
class ConfigurationTest : public testing::Test {
protected:
    void Construction(const std::string& id) const { EXPECT_TRUE(config.Constructions.contains(id)) << id; }
    void Unit(const std::string& id) const { EXPECT_TRUE(config.Units.contains(id)) << id; }
    void Encounter(const std::string& id) const { EXPECT_TRUE(config.Encounters.contains(id)) << id; }

    /// A resource without a rate could not be bought when it is missing.
    template <class Amount>
    void Resources(const Map<std::string, Amount>& amounts) const {
        for (const auto& [id, amount] : amounts.OrEmpty()) {
            // The special currency is the one id that passes without a rate.
            EXPECT_TRUE(id == GameLogic::SpecialCurrency || config.Rates->GetCurrencyRate(id)) << id;
        }
    }

    void Reward(const RewardData& reward) const {
        Resources(reward.Resources);
        for (const auto& [id, count] : reward.Units.OrEmpty()) Unit(id);
    }

    // Unlockables are checked against quests: a key counts as existing when at least one quest
    // gives it among its rewards.
    void Unlockable(const String& key) const {
        const auto grantsIt = [&](const auto& quest) {
            return std::ranges::count(quest.second->Rewards.Unlockables.OrEmpty(), key) > 0;
        };
        EXPECT_TRUE(std::ranges::any_of(config.Quests, grantsIt)) << key;
    }

    // The list mixes several kinds behind one interface, and a cast to a kind that does not match
    // gives null. A kind without a branch passes unchecked, so a new one that refers to an id
    // needs a branch here.
    void Preconditions(const PreconditionList& preconditions) const {
        for (const auto& precondition : preconditions.OrEmpty()) {
            const IPrecondition* kind = precondition.get();
            if (const auto* p = dynamic_cast<const ConstructionPrecondition*>(kind))
                Level(p->ConstructionType, p->Level);
            if (const auto* p = dynamic_cast<const ConstructionMaxCountPrecondition*>(kind))
                Construction(p->ConstructionType);
            if (const auto* p = dynamic_cast<const UnlockedPrecondition*>(kind)) Unlockable(p->Key);
            if (const auto* p = dynamic_cast<const ConstructionMaxCountForConstructionLevelPrecondition*>(kind)) {
                Construction(p->TargetConstructionType);
                Construction(p->RelatedConstructionType);
            }
            if (const auto* p = dynamic_cast<const UnitMaxCountPrecondition*>(kind)) {
                Construction(p->ConstructionType);
                Unit(p->UnitType);
            }
        }
    }

    // Asks for more than Construction does: the type must also have data for this very level.
    void Level(const String& type, int level) const {
        EXPECT_TRUE(config.Constructions.at(type)->GetUpgradeData(level)) << type << " " << level;
    }

    // Checks units that stand on one grid together: rank, cells within the layout, and no cell
    // used twice. A unit of size 2 by 1 covers two cells, so another unit on either of them fails.
    void Formation(const List<EncounterUnitConfig>& units, EncounterPrototype::GridLayout layout) const {
        std::vector<Bounds2i> taken;
        for (const EncounterUnitConfig& unit : units.OrEmpty()) {
            SCOPED_TRACE(unit.PrototypeName + " at " + unit.Position.ToString());
            const auto prototype = config.Units.at(unit.PrototypeName);
            const Bounds2i cells(unit.Position, prototype->size);

            EXPECT_TRUE(prototype->GetUpgradeData(unit.Rank));
            EXPECT_TRUE(config.BattleGridLayouts().Get(layout)->IsBoundsInMap(cells));
            // Each unit is compared with those before it, which tests every pair once. It joins
            // the list only afterwards, or it would intersect itself.
            EXPECT_TRUE(std::ranges::none_of(taken, [&](const Bounds2i& other) { return other.Intersects(cells); }));
            taken.push_back(cells);
        }
    }

    void Land(const LandPrototype& land) const {
        for (const auto& item : land.composition) Level(item->type, item->level);
        for (const auto& encounter : land.encounters.OrEmpty()) Encounter(encounter.type);
        for (const auto& dungeon : land.dungeons.OrEmpty()) EXPECT_TRUE(config.Dungeons.contains(dungeon.type));
    }

    // Declared before config because config is bound to its Config member, and members are
    // initialised in this order.
    const localserver::GameData data{support::Harness::ContentFolder()};
    const MemoryConfigProvider& config = data.Config;
};

TEST_F(ConfigurationTest, Constructions) {
    Construction(GameLogic::MainConstruction);
    for (const String& id : data.Buildable) Construction(id);

    for (const auto& [id, construction] : config.Constructions) {
        SCOPED_TRACE(id);
        for (const std::string& unit : construction->GetTrainableUnitTypeList()) Unit(unit);
        // All levels are walked, not just the first. Producer is tested for null because a level
        // may have none.
        for (const auto& level : construction->upgrades) {
            Resources(level->Cost);
            Resources(level->Storage);
            Preconditions(level->Preconditions);
            if (level->Producer) Resources(level->Producer->resources);
        }
    }
}

TEST_F(ConfigurationTest, Units) {
    for (const auto& [id, unit] : config.Units) {
        SCOPED_TRACE(id);
        Resources(unit->buildCost);
        Resources(unit->healCost);
        Preconditions(unit->BuildPreconditions);
        for (const auto& rank : unit->Upgrades) {
            Resources(rank->upgradeCost);
            Preconditions(rank->UpgradePreconditions);
        }
    }
}

TEST_F(ConfigurationTest, Encounters) {
    // These ids are written out in the test, and TheWorld also takes its defenders' grid from
    // "land_attack".
    for (const char* id : {"arena", "defenders", "land_attack"}) Encounter(id);

    for (const auto& [id, encounter] : config.Encounters) {
        SCOPED_TRACE(id);
        Unit(encounter->MainUnit);
        Reward(encounter->reward);
        Formation(encounter->PlayerUnits, encounter->playerLayout);
        // Each wave is a separate call with its own list of taken cells, so the second wave may
        // stand where the first stood.
        for (const auto& wave : encounter->EnemyWaves.OrEmpty()) Formation(wave, encounter->enemyLayout);
    }
}

TEST_F(ConfigurationTest, EveryQuestIsReachedFromTheFirst) {
    std::vector<std::string> open = data.FirstQuests;
    std::set<std::string> reached;
    // The list grows while it is walked, so the loop uses an index: push_back could invalidate an
    // iterator. If a leads to b and c, and b back to a, the list becomes a, b, c, a.
    for (std::size_t i = 0; i < open.size(); ++i) {
        // A quest met again is skipped, which also ends cycles: in the list a, b, c, a the last
        // entry does nothing and three quests are reached.
        if (!reached.insert(open[i]).second) continue;

        SCOPED_TRACE(open[i]);
        const auto quest = config.Quests.at(open[i]);
        Reward(quest->Rewards);
        Preconditions(quest->Preconditions);
        for (const String& next : quest->NextQuestIds.OrEmpty()) open.push_back(next);

        // As with preconditions, a task kind without a branch here has just its count checked.
        for (const auto& task : quest->Tasks) {
            const AbstractQuestTask* kind = task.get();
            EXPECT_GT(task->Count, 0);
            if (const auto* t = dynamic_cast<const ConstructionCompletedQuestTask*>(kind))
                Construction(t->ConstructionId);
            if (const auto* t = dynamic_cast<const ConstructionUpgradedQuestTask*>(kind))
                Level(t->ConstructionId, t->Level);
            if (const auto* t = dynamic_cast<const EncounterCompletedQuestTask*>(kind))
                Encounter(t->EncounterItem.type);
            if (const auto* t = dynamic_cast<const UnitHealedQuestTask*>(kind)) Unit(t->UnitId);
            if (const auto* t = dynamic_cast<const UnitTrainedQuestTask*>(kind)) Unit(t->UnitId);
        }
    }
    // Reached ids are distinct and were looked up in the configuration, so equal sizes mean that
    // no quest is cut off. With 10 quests and 9 reached, one has no path from the first quests.
    EXPECT_EQ(reached.size(), config.Quests.size());
}

TEST_F(ConfigurationTest, TheWorld) {
    Land(*data.NewPlayer()->Land);
    for (const auto& [id, dungeon] : config.Dungeons) Land(*dungeon);
    for (const auto& neighbour : data.Neighbours) {
        Land(*neighbour->Land);
        // Neighbours' defenders are placed on the enemy side of "land_attack", so they must fit
        // that grid without overlapping.
        Formation(neighbour->Defenders, config.Encounters.at("land_attack")->enemyLayout);
    }

    for (const auto& producer : config.GlobalMap->Producers) {
        Resources(producer->ProduceResources->resources);
        Preconditions(producer->AvailabilityPreconditions);
        for (const auto& variant : producer->Defenders.Variants) {
            Encounter(variant->Type);
            Preconditions(variant->Preconditions);
        }
    }
    for (const EncounterGroup& group : data.EncounterGroups) {
        Preconditions(group.Preconditions);
        for (const auto& place : group.Encounters) Encounter(place.Encounter.type);
    }
    // The keys of the loot table are construction ids; the loot itself is not checked here.
    for (const auto& [type, loot] : data.TreeLoot) Construction(type);
}

} // namespace
