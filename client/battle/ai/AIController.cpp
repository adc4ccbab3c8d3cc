/*
 * Searches a single turn exhaustively, looking no further than the command itself. Both public
 * choices go through GetBestAIDecision and differ only in the random generator they pass. For each
 * candidate it lets the combat rules work out the hits, sums them up in an AIDecision and keeps
 * the one that CompareTo ranks highest. Skipping the turn is the starting value, and so the answer
 * when nothing beats it.
 */
#include "client/battle/ai/AIController.h"

#include "rules/battle/skills/DamageAreaBehaviours.h"
#include "rules/battle/skills/SkillPrototype.h"

#include <algorithm>
#include <vector>

namespace client {

using namespace EVCommon;

namespace {

/// -1, 0 or 1, as the first value is less, equal or more.
int Compare(int a, int b) {
    // Subtracting the two comparisons gives the sign without the overflow that a - b could have.
    return (a > b) - (a < b);
}

} // namespace

// The fields are compared in order, and a later one counts only when all before it are equal. One
// kill with 10 damage therefore ranks above no kill with 500. The result is exactly -1, 0 or 1,
// and the search relies on that when it tests for 1.
int AIController::AIDecision::CompareTo(const AIDecision* other) const {
    if (other == this) return 0;
    if (!other) return 1;
    // Less damage to what must not die ranks higher; more of everything else does.
    if (const int c = Compare(other->InstantLoseDamage, InstantLoseDamage)) return c;
    for (const auto field : {&AIDecision::InstantWinDamage, &AIDecision::UnitsKilled, &AIDecision::EnemyDamage,
                             &AIDecision::NeutralDamage, &AIDecision::TargetsHit, &AIDecision::MissesCount}) {
        if (const int c = Compare(this->*field, other->*field)) return c;
    }
    return 0;
}

const AIController::AIDecision& AIController::SkipTurnDecision() {
    static const AIDecision Skip{.Command = SkipCommand{}};
    return Skip;
}

AbstractCommand AIController::GetBestTurnForAI(const CombatArea& combatArea, const CombatArea& enemyCombatArea,
                                               int turnId) const {
    return GetBestAIDecision(combatArea, enemyCombatArea, turnId, OptimisticRandom::Instance()).Command;
}

AbstractCommand AIController::GetBestTurnForPlayer(const CombatArea& combatArea, const CombatArea& enemyCombatArea,
                                                   int turnId, int seed) const {
    // A local generator, so trying out candidates uses up no rolls outside this call.
    PseudoRandom random(seed);
    return GetBestAIDecision(combatArea, enemyCombatArea, turnId, random).Command;
}

AIController::AIDecision AIController::GetBestAIDecision(const CombatArea& grid, const CombatArea& enemyGrid,
                                                         int turnId, IRandom& random) const {
    // The skip has zero in each field. A candidate that deals any InstantLoseDamage ranks below
    // it, even with 50 EnemyDamage besides.
    AIDecision best = SkipTurnDecision();
    if (grid.Units().empty()) return best;

    const int seed = random.Seed();
    for (const auto& unit : grid.Units()) {
        if (unit->IsDead || !unit->CanUseSpells()) continue;

        for (int skillId = 0; skillId < std::ssize(unit->Skills); ++skillId) {
            const auto skill = unit->GetSkill(skillId);
            if (!skill->IsReadyForTurn(turnId)) continue;

            const SkillPrototype& prototype = *skill->Prototype;
            const CombatArea& targetArea = prototype.DamageAreaSide == GridSideRelative::Local ? grid : enemyGrid;
            for (const Optional<Vector2i>& target :
                 prototype.DamageAreaBehaviour->GetPossibleTargets(unit->Position(), targetArea)) {
                // Each candidate starts from the same seed, so its rolls don't depend on how many
                // candidates were tried before it.
                random.Reset(seed);
                const std::vector<DamageInfo> hits =
                    _combatRules.CalculateSkillDamage(*unit, *skill, target, targetArea, random);

                AIDecision decision{.Command = UseSkillCommand{.SourceSide = grid.Side(),
                                                               .SourcePosition = unit->Position(),
                                                               .UnitId = unit->Id,
                                                               .TargetSide = targetArea.Side(),
                                                               .TargetPosition = target,
                                                               .SkillId = skillId}};
                EstimateSkillEffectDamagePerCast(targetArea, hits, decision.EnemyDamage);

                int emptyHits = 0;
                for (const DamageInfo& hit : hits) {
                    // The units are looked up among the enemy's, also for a skill aimed at the own side.
                    const auto affected = hit.AffectedUnitId ? enemyGrid.GetUnitById(*hit.AffectedUnitId) : nullptr;
                    if (affected) {
                        // A copy, so that Bleed can be added: a hit of 10 with a Bleed of value 3
                        // and duration 2 counts as 16. The same sum goes into the win and lose
                        // totals as well as into the neutral or enemy one.
                        int damage = hit.Damage;
                        for (const UnitEffect& effect : hit.Effects) EstimateSkillEffectDamagePerTarget(effect, damage);
                        const auto consequence = affected->Prototype->DeathConsequences;
                        if (consequence == UnitPrototype::Consequences::Win) decision.InstantWinDamage += damage;
                        if (consequence == UnitPrototype::Consequences::Lose) decision.InstantLoseDamage += damage;
                        (affected->Prototype->IsNeutral ? decision.NeutralDamage : decision.EnemyDamage) += damage;
                    }
                    decision.UnitsKilled += hit.IsFatal ? 1 : 0;
                    decision.MissesCount += hit.Type == DamageInfoType::Miss ? 1 : 0;
                    decision.TargetsHit += hit.Type != DamageInfoType::NoUnit ? 1 : 0;
                    emptyHits += hit.Type == DamageInfoType::NoUnit ? 1 : 0;
                }

                // A cast that meets only empty cells is dropped, and so is one with no hits at
                // all, since 0 < 0 is false. The candidate must rank strictly higher, so among
                // equals the first one tried stays.
                if (emptyHits < std::ssize(hits) && decision.CompareTo(&best) == 1) best = std::move(decision);
            }
        }
    }
    return best;
}

// Values CallOfHunger for the cast as a whole: the new effects are summed for each unit, what the
// unit already carries is taken off, and only the largest remainder is added. With new totals of
// 30 and 20 and 15 already on the first unit, the remainders are 15 and 20, so 20 is added.
void AIController::EstimateSkillEffectDamagePerCast(const CombatArea& combatArea,
                                                    std::span<const DamageInfo> damageInfos, int& unitDamage) {
    // Totals per unit, in the order in which the units first appear.
    std::vector<std::pair<Optional<int>, int>> groups;
    for (const DamageInfo& hit : damageInfos) {
        const bool hungers = std::ranges::any_of(
            hit.Effects, [](const UnitEffect& effect) { return effect.Type == EffectType::CallOfHunger; });
        if (!hungers) continue;

        auto group = std::ranges::find(groups, hit.AffectedUnitId, &std::pair<Optional<int>, int>::first);
        // insert may move the vector's storage, so the iterator is taken anew from its result.
        if (group == groups.end()) group = groups.insert(groups.end(), {hit.AffectedUnitId, 0});
        for (const UnitEffect& effect : hit.Effects) group->second += EstimateEffectValue(effect, false);
    }

    // Starting from 0 means that a unit already carrying more than the cast would bring never
    // lowers unitDamage.
    int best = 0;
    for (auto [unitId, total] : groups) {
        // Hits without a unit share one group under the empty id, which is left out here.
        if (!unitId) continue;
        if (const auto unit = combatArea.GetUnitById(*unitId)) {
            for (const UnitEffect& effect : unit->Effects) total -= EstimateEffectValue(effect, true);
        }
        best = std::max(best, total);
    }
    unitDamage += best;
}

void AIController::EstimateSkillEffectDamagePerTarget(const UnitEffect& effect, int& unitDamage) {
    // Counts the full duration at once: value 4 for 3 turns adds 12.
    if (effect.Type == EffectType::Bleed) unitDamage += effect.Value * effect.Duration;
}

int AIController::EstimateEffectValue(const UnitEffect& effect, bool considerCurrentTurn) {
    if (effect.Type != EffectType::CallOfHunger) return 0;
    // Multiplies before halving, and the division drops the remainder. With duration 3 and value
    // 5, a new effect gives 2 * 5 / 2 = 5 and one already in place 3 * 5 / 2 = 7. A new effect of
    // duration 1 is worth 0.
    return (considerCurrentTurn ? effect.Duration : effect.Duration - 1) * effect.Value / 2;
}

} // namespace client
