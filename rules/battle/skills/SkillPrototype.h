#pragma once

#include "rules/base/Collections.h"
#include "rules/base/Ref.h"
#include "rules/battle/BattleEnums.h"

#include <vector>

namespace EVCommon {

class IDamageAreaBehaviour;

struct EffectConfig {
    EffectType type = EffectType::None;
    /// In turn changes.
    int duration = 0;
    int value = 0;
};

/// One skill of one unit rank. Chances are in percent; `cooldown` and `warmup` count the side's own turns.
struct SkillPrototype {
    String name;
    String animation;
    String damageAnimation;
    String icon;
    DamageType type = DamageType::Unknown;
    int minDamage = 0;
    /// 0 or less makes a skill without damage.
    int maxDamage = 0;
    int criticalRate = 0;
    bool ignoreCover = false;
    int cooldown = 0;
    int ap = 0;
    int accuracy = 0;
    int warmup = 0;
    GridSideRelative DamageAreaSide = GridSideRelative::Remote;
    Ref<const IDamageAreaBehaviour> DamageAreaBehaviour;
    /// Shared by the skill's copies, as its area behaviour is; absent when it applies none.
    Ref<const std::vector<EffectConfig>> effects;

    /// A copy of the members; the area behaviour and the effect list stay shared with this skill.
    Ref<SkillPrototype> Clone() const;

    /// Whether it is a support skill.
    bool IsPositive() const { return maxDamage == 0; }

    /// The turn id from which a fresh unit may use it.
    int GetInitialCooldownTime() const;
    int GetTurnIdAfterSkillCooldown(int currentTurnId) const;
};

} // namespace EVCommon
