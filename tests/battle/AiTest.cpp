/*
 * Checks which command AIController picks for a side, and how it values skill effects. The fixture
 * builds both areas and a unit prototype in memory, tests add units to them, and Best() asks for a
 * command at turn 10. The areas start empty, and units added in a test stay for its later checks,
 * so each check builds on the ones before it.
 */
#include "client/battle/ai/AIController.h"
#include "rules/battle/skills/DamageAreaBehaviours.h"
#include "rules/battle/skills/SkillPrototype.h"

#include <gmock/gmock.h>

namespace client {
namespace {

using namespace EVCommon;
using testing::Test;

/// Two one-row grids of three cells, with a sure shot that reaches any single cell.
class AiTest : public Test {
protected:
    AiTest() {
        const auto layout = MakeRef<BattleGridLayout>(BattleGridLayout::Rows{{1, 1, 1}});
        // The side that the AI plays is loaded as the enemy's, facing the player's.
        own.Load(layout, GridSide::Enemy, 0);
        enemy.Load(layout, GridSide::Player, 0);
    }

    static Ref<const UnitPrototype> Prototype(UnitPrototype::Consequences consequences = {}) {
        auto area = MakeRef<RelativeCellsDamageAreaBehaviour>();
        // The position is relative to the cell aimed at, so {0, 0} alone means that the shot harms
        // no neighbour.
        area->DamageArea.OrCreate().push_back({.DamagePercent = 100, .Position = {0, 0}});
        auto shot = MakeRef<SkillPrototype>();
        shot->type = DamageType::Bullet;
        // Equal bounds leave no spread in the damage, so the choice of command does not hang on a
        // roll.
        shot->minDamage = shot->maxDamage = 10;
        shot->accuracy = 100;
        shot->DamageAreaBehaviour = area;

        auto upgrade = MakeRef<UnitUpgradeData>();
        upgrade->stats.hp = 50;
        upgrade->skills.OrCreate().push_back(shot);
        auto prototype = MakeRef<UnitPrototype>();
        prototype->size = Vector2i::one;
        prototype->DeathConsequences = consequences;
        prototype->Upgrades.push_back(upgrade);
        return prototype;
    }

    Ref<CombatUnit> Add(CombatArea& area, int id, Vector2i cell, Ref<const UnitPrototype> prototype = Prototype()) {
        auto unit = MakeRef<CombatUnit>(prototype, id,
                                        EncounterUnitConfig{.PrototypeName = "unit", .Rank = 1, .Position = cell},
                                        area.Side(), false);
        area.AddUnit(unit);
        return unit;
    }

    AbstractCommand Best() const { return ai.GetBestTurnForAI(own, enemy, 10); }

    CombatArea own;
    CombatArea enemy;
    const CombatRules rules;
    // Must stay below rules: members are initialised in the order of declaration, and this one is
    // built from it.
    const AIController ai{rules};
};

TEST_F(AiTest, ASideThatCannotActSkips) {
    EXPECT_EQ(Best(), AbstractCommand(SkipCommand{}));

    Add(enemy, 10, {0, 0});
    // From here on there is a target, so only the state of the AI's own units can still lead to a
    // skip.
    const auto dead = Add(own, 1, {0, 0});
    dead->IsDead = true;
    const auto stunned = Add(own, 2, {1, 0});
    stunned->Effects.push_back({.Type = EffectType::Stun, .Value = 0, .Duration = 2});
    EXPECT_EQ(Best(), AbstractCommand(SkipCommand{}));

    const auto cooling = Add(own, 3, {-1, 0});
    // One turn past the 10 that Best() passes, so the skill is still cooling down.
    cooling->Skills[0]->ReadyAtTurn = 11;
    EXPECT_EQ(Best(), AbstractCommand(SkipCommand{}));
}

TEST_F(AiTest, ItAimsAtAUnitAndNeverAtOneWhoseFallLosesTheBattle) {
    Add(own, 1, {0, 0});
    Add(enemy, 10, {1, 0}, Prototype(UnitPrototype::Consequences::Lose));
    // The only target is one whose death loses the battle, and skipping is preferred to shooting
    // it.
    EXPECT_EQ(Best(), AbstractCommand(SkipCommand{}));

    Add(enemy, 11, {-1, 0});
    const AbstractCommand best = Best();
    const auto* shot = std::get_if<UseSkillCommand>(&best);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->UnitId, 1);
    EXPECT_EQ(shot->TargetPosition, Optional<Vector2i>(Vector2i{-1, 0}));
}

TEST_F(AiTest, FightingSpiritIsWorthHalfItsValueForEachTurnToCome) {
    const UnitEffect spirit{.Type = EffectType::CallOfHunger, .Value = 5, .Duration = 3};
    // Half of 5 is 2.5 a turn: two turns give 5, and three give 7.5, which is cut to 7. The flag
    // decides whether two or three of the turns count.
    EXPECT_EQ(AIController::EstimateEffectValue(spirit, false), 5);
    EXPECT_EQ(AIController::EstimateEffectValue(spirit, true), 7);
    EXPECT_EQ(AIController::EstimateEffectValue({.Type = EffectType::Bleed, .Value = 5, .Duration = 3}, true), 0);

    int damage = 0;
    // The result comes back through the second argument: 4 for each of 2 turns makes 8.
    AIController::EstimateSkillEffectDamagePerTarget({.Type = EffectType::Bleed, .Value = 4, .Duration = 2}, damage);
    EXPECT_EQ(damage, 8);
}

} // namespace
} // namespace client
