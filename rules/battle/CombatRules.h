#pragma once

#include "rules/battle/CombatArea.h"
#include "rules/battle/DamageInfo.h"
#include "rules/battle/Random.h"

namespace EVCommon {

/// The battle's formulas.
class ICombatRules {
public:
    virtual ~ICombatRules() = default;

    virtual int Version() const = 0;

    /// The hits in order. It changes nothing but the generator, so a move can be tried out.
    virtual std::vector<DamageInfo> CalculateSkillDamage(const CombatUnit& attacker, const UnitSkill& skill,
                                                         Optional<Vector2i> target, const CombatArea& targetGrid,
                                                         IRandom& random) const = 0;
    /// The hit of one tick, if the effect deals any.
    virtual Optional<DamageInfo> CalculateEffectDamage(const CombatUnit& unit, const UnitEffect& effect) const = 0;
    virtual void ApplyUnitDamage(CombatUnit& unit, const DamageInfo& hit) const = 0;
    /// Gives experience to the units of `grid`.
    virtual void AddRewardForUnitDeath(const CombatUnit& deadUnit, CombatArea& grid) const = 0;
};

class CombatRules final : public ICombatRules {
public:
    int Version() const override { return 1; }

    std::vector<DamageInfo> CalculateSkillDamage(const CombatUnit& attacker, const UnitSkill& skill,
                                                 Optional<Vector2i> target, const CombatArea& targetGrid,
                                                 IRandom& random) const override;
    Optional<DamageInfo> CalculateEffectDamage(const CombatUnit& unit, const UnitEffect& effect) const override;
    void ApplyUnitDamage(CombatUnit& unit, const DamageInfo& hit) const override;
    void AddRewardForUnitDeath(const CombatUnit& deadUnit, CombatArea& grid) const override;
};

} // namespace EVCommon
