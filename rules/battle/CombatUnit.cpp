/*
 * Builds a battle unit either fresh from an encounter's configuration or from a snapshot, and
 * writes it back to one. Skills are matched by index alone, both as skill ids and in snapshots, so
 * their order must stay that of the rank's data.
 */
#include "rules/battle/CombatUnit.h"

#include <algorithm>
#include <cmath>

namespace EVCommon {

int UnitSkill::CooldownRemainsForTurn(int turnId) const {
    const auto turnIds = static_cast<float>(WrapSubtract(ReadyAtTurn, turnId));
    // Turn ids count both sides' turns, so a side moves at every second one: ready at 7 and asked
    // at 4 gives 1.5, rounded up to 2 own turns. Past ids would go negative and are held at 0.
    return std::max(ToInt32(std::ceil(turnIds * 0.5f)), 0);
}

CombatUnit::CombatUnit(Ref<const UnitPrototype> prototype, int id, const EncounterUnitConfig& config, GridSide side,
                       bool isStatic)
    : Id(id), Bounds(config.Position, prototype->size), Rank(config.Rank), IsStatic(isStatic), Side(side),
      Prototype(std::move(prototype)), PrototypeName(config.PrototypeName) {
    const auto upgrade = CurrentUpgrade();
    // Prototype is moved from the parameter only after Bounds has read its size, as members are
    // initialised in the order of their declaration.
    if (!upgrade) throw std::out_of_range("Rank " + std::to_string(Rank) + " of " + PrototypeName + " has no data.");

    HP = upgrade->stats.hp;
    for (const auto& skill : upgrade->skills.OrEmpty()) {
        // The initial cooldown serves directly as a turn id: a cooldown of 3 makes the skill ready
        // from turn 3.
        Skills.push_back(MakeRef<UnitSkill>({skill, skill->GetInitialCooldownTime()}));
    }
}

CombatUnit::CombatUnit(Ref<const UnitPrototype> prototype, const CombatUnitSnapshot& snapshot)
    : Id(snapshot.Id), Bounds(snapshot.Position, prototype->size), HP(snapshot.HP), Exp(snapshot.Exp),
      Rank(snapshot.Rank), IsDead(snapshot.IsDead), IsStatic(snapshot.IsStatic), Side(snapshot.Side),
      Prototype(std::move(prototype)), PrototypeName(snapshot.PrototypeName) {
    const auto upgrade = CurrentUpgrade();
    for (const auto& skill : snapshot.Skills) {
        if (!upgrade) break;
        // The number of skills restored so far is the index of the next one.
        Skills.push_back(MakeRef<UnitSkill>({upgrade->skills.OrEmpty().at(Skills.size()), skill->ReadyAtTurn}));
    }
    for (const auto& effect : snapshot.Effects) Effects.push_back({effect->Type, effect->Value, effect->Duration});
}

bool CombatUnit::CanUseSpells() const {
    // Duration is not looked at: a stun that has just counted down to 0 still blocks until the
    // next turn change removes it.
    return std::ranges::none_of(Effects, [](const UnitEffect& effect) {
        return effect.Type == EffectType::Stun || effect.Type == EffectType::Capture;
    });
}

Ref<UnitSkill> CombatUnit::GetSkill(int skillId) const {
    return skillId >= 0 && skillId < std::ssize(Skills) ? Skills[skillId] : nullptr;
}

CombatUnitSnapshot CombatUnit::ToSnapshot() const {
    std::vector<Ref<UnitEffectSnapshot>> effects;
    effects.reserve(Effects.size());
    for (const UnitEffect& effect : Effects) effects.push_back(MakeRef<UnitEffectSnapshot>(effect.ToSnapshot()));

    std::vector<Ref<UnitSkillSnapshot>> skills;
    skills.reserve(Skills.size());
    for (const auto& skill : Skills) skills.push_back(MakeRef<UnitSkillSnapshot>(skill->ToSnapshot()));

    // The values are matched by position, so they must follow the field order of
    // CombatUnitSnapshot.
    return {Id,       PrototypeName,      Position(),       Rank, Side, HP, Exp, IsDead,
            IsStatic, std::move(effects), std::move(skills)};
}

} // namespace EVCommon
