/*
 * Times the AI's search for one turn on two full grids. Both grids and the controller are built
 * once, before the timed loop, and the search takes the grids as const, so each iteration weighs
 * the same position. The units of a side share one prototype, whose four skills differ only in
 * name and damage.
 */
#include "client/battle/ai/AIController.h"
#include "rules/battle/skills/DamageAreaBehaviours.h"
#include "rules/battle/skills/SkillPrototype.h"

#include <benchmark/benchmark.h>

namespace {

using namespace EVCommon;

/// A cross of five cells round the target, on any row.
Ref<const SkillPrototype> CrossSkill(int index) {
    auto area = MakeRef<RelativeCellsDamageAreaBehaviour>();
    for (const Vector2i cell : {Vector2i{0, 0}, Vector2i{-1, 0}, Vector2i{1, 0}, Vector2i{0, 1}, Vector2i{0, -1}}) {
        area->DamageArea.OrCreate().push_back({.DamagePercent = 100, .Position = cell});
    }
    auto skill = MakeRef<SkillPrototype>();
    skill->name = "cross" + std::to_string(index);
    skill->type = DamageType::Bullet;
    // Skill 0 deals 10 to 20 and skill 3 deals 13 to 23, so the candidates do not all tie on
    // damage.
    skill->minDamage = 10 + index;
    skill->maxDamage = 20 + index;
    skill->accuracy = 80;
    skill->criticalRate = 10;
    skill->DamageAreaBehaviour = area;
    return skill;
}

Ref<const UnitPrototype> Soldier() {
    auto upgrade = MakeRef<UnitUpgradeData>();
    upgrade->stats.hp = 100;
    for (int i = 0; i < 4; ++i) upgrade->skills.OrCreate().push_back(CrossSkill(i));
    auto prototype = MakeRef<UnitPrototype>();
    prototype->size = Vector2i::one;
    prototype->Upgrades.push_back(upgrade);
    return prototype;
}

/// Fifteen units, one on every cell.
void Fill(CombatArea& area, GridSide side, int firstId) {
    const BattleGridLayoutProvider layouts;
    area.Load(layouts.Get(EncounterPrototype::GridLayout::layout_15), side, 0);
    const auto prototype = Soldier();
    // Ids run on from firstId: 1 to 15 on one side, 100 to 114 on the other. They must not
    // overlap, because the search looks up hit units by id.
    int id = firstId;
    for (const Vector2i cell : *area.Layout()) {
        area.AddUnit(MakeRef<CombatUnit>(prototype, id++,
                                         EncounterUnitConfig{.PrototypeName = "soldier", .Rank = 1, .Position = cell},
                                         side, false));
    }
}

/// The computer's choice of a turn between two full grids: every unit, skill and target tried and weighed.
void AiTurn(benchmark::State& state) {
    CombatArea own;
    CombatArea enemy;
    Fill(own, GridSide::Enemy, 1);
    Fill(enemy, GridSide::Player, 100);
    const CombatRules rules;
    const client::AIController ai(rules);

    // The chosen command is not used, so DoNotOptimize keeps the compiler from dropping the work
    // behind it.
    for (auto _ : state) benchmark::DoNotOptimize(ai.GetBestTurnForAI(own, enemy, 10));
}

BENCHMARK(AiTurn)->Unit(benchmark::kMicrosecond);

} // namespace
