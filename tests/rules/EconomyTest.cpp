/*
 * Checks prices, worker counts, building levels and unit ranks against small tables made in the
 * tests. Where GameLogic needs rates or constructions, the fixture's config is filled before the
 * logic is built on it. The two prototype tests use neither player nor config.
 */
#include "rules/config/ConstructionPrototype.h"
#include "rules/config/UnitPrototype.h"
#include "rules/economy/ConversionRates.h"
#include "rules/economy/GameLogic.h"
#include "tests/rules/RulesFixture.h"

namespace EVCommon {
namespace {

using EconomyTest = RulesFixture;

Ref<const ConstructionUpgradeData> Level(ConstructionUpgradeData data) {
    return MakeRef<ConstructionUpgradeData>(std::move(data));
}

TEST_F(EconomyTest, AWholeMinuteCostsOneMoreThanItsCount) {
    // The positive times cost seconds / 60 + 1 in whole numbers: 59 gives 0 + 1, and 60 gives 1 +
    // 1.
    for (const auto& [seconds, price] :
         {std::pair{0, 0}, {1, 1}, {59, 1}, {60, 2}, {119, 2}, {3600, 61}, {86400, 1441}}) {
        EXPECT_EQ(GameLogic::ConvertTimeToSpecialCurrency(seconds), price) << seconds;
    }
}

TEST_F(EconomyTest, ResourcesAreRoundedUpToWholePremiumUnits) {
    config.Rates = MakeRef<ConversionRates>({.Currencies = {{"gold", 10}, {"gem", 1}, {"air", 0}}});
    const GameLogic logic(config);

    // An entry costs at least 1, even for 0 or a negative amount; 11 gold at 10 a unit round up to
    // 2.
    for (const auto& [amount, price] : {std::pair{1, 1}, {10, 1}, {11, 2}, {0, 1}, {-5, 1}}) {
        EXPECT_EQ(logic.ConvertResourcesToSpecialCurrency({{"gold", amount}}), price) << amount;
    }
    EXPECT_EQ(logic.ConvertResourcesToSpecialCurrency({{"gem", 4}, {"air", 500}}), 5);
    EXPECT_EQ(logic.ConvertResourcesToSpecialCurrency({}), 0);
    // One currency without a rate leaves the whole sum without a price, while no currencies at all
    // cost 0.
    EXPECT_FALSE(logic.ConvertResourcesToSpecialCurrency({{"gold", 1}, {"wood", 1}}));
}

TEST_F(EconomyTest, AnUpgradeHoldsTheWorkersOfTheLevelItLeaves) {
    config.Constructions = {
        {"mill", MakeRef<ConstructionPrototype>({.upgrades = {Level({.Workers = 2}), Level({.Workers = 7})}})}};
    const GameLogic logic(config);

    StartBuilding("mill", 0);
    StartBuilding("mill", 1);
    StartBuilding("mill", 9);
    StartBuilding("unknown", 2);
    EXPECT_EQ(logic.GetFreeWorkersCount(*player), 1);

    // The level is the one being built, so this mill leaves level 1 and holds its 2 workers, not
    // the 7 of level 2. The count falls from 1 to -1 and is not cut off at zero.
    StartBuilding("mill", 2);
    EXPECT_EQ(logic.GetFreeWorkersCount(*player), -1);
}

TEST(ConstructionPrototype, FindsTheFirstLevelThatOffersSomething) {
    const ConstructionPrototype camp{.upgrades = {
                                         Level({.Trainer = MakeRef<TrainerData>({.UnitList = {"scout"}})}),
                                         Level({.Healer = MakeRef<HealingData>({.HealSlots = 1})}),
                                         Level({.Trainer = MakeRef<TrainerData>({.UnitList = {"gunner", "scout"}})}),
                                     }};

    EXPECT_THAT(camp.GetTrainableUnitTypeList(), ElementsAre("scout", "gunner"));
    EXPECT_EQ(camp.GetRequiredLevelForUnitTrain("gunner"), 3);
    EXPECT_FALSE(camp.CanTrainUnit("gunner", 2) || camp.CanTrainUnit("walker", 9));
    EXPECT_EQ(camp.GetRequiredLevelForQueue(0), 2);
    EXPECT_EQ(camp.GetRequiredLevelForQueue(1), 0);
    // Levels count from 1: one past the end has no data, but 0 throws.
    EXPECT_FALSE(camp.GetUpgradeData(4));
    EXPECT_THROW(camp.GetUpgradeData(0), std::out_of_range);
}

TEST(UnitPrototype, RanksFollowTheLeadingThresholds) {
    UnitPrototype unit;
    EXPECT_THROW(unit.GetExpLimit(), std::out_of_range);
    for (const int exp : {50, 100, 250, 200}) unit.Upgrades.push_back(MakeRef<UnitUpgradeData>({.ExpRequired = exp}));

    // Thresholds are counted from the front up to the first unmet one: 249 stops at 250 with two,
    // though the 200 behind it is met.
    for (const auto& [exp, rank] : {std::pair{10, 1}, {99, 1}, {100, 2}, {249, 2}, {250, 4}}) {
        EXPECT_EQ(unit.GetLevelFromExp(exp), rank) << exp;
    }
    for (const auto& [rank, exp] : {std::pair{1, 100}, {4, 200}, {7, 200}})
        EXPECT_EQ(unit.GetMaxExpForLevel(rank), exp) << rank;
    EXPECT_EQ(unit.MaxUnitRank(), 5);
}

} // namespace
} // namespace EVCommon
