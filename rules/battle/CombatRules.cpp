/*
 * Turns one use of a skill into a list of hits, and applies hits to units. SkillCast takes the
 * cells from the skill's area behaviour and, for each, rolls the damage, then the modifier, lets
 * the units in front absorb their share and gives the target the rest. Nothing is written to a
 * unit until ApplyUnitDamage receives a hit, so all hits of one cast are worked out against the
 * same hit points.
 */
#include "rules/battle/CombatRules.h"

#include "rules/battle/skills/DamageAreaBehaviours.h"

#include <algorithm>
#include <cmath>

// The results must equal the server's bit for bit. Keep the single precision, the order of the operations and the
// order of the rolls, even where another would look the same on paper.
namespace EVCommon {

namespace {

constexpr int Whole = 100;

float Single(int value) {
    return static_cast<float>(value);
}

int Floor(float value) {
    return ToInt32(std::floor(value));
}

int PercentOf(int value, int percent) {
    // Multiplies before it divides, and rounds down: 50 percent of 15 is 750 / 100 = 7.5, so 7.
    return Floor(Single(WrapMultiply(value, percent)) / Whole);
}

int SumOfEffects(const CombatUnit& unit, EffectType type) {
    int sum = 0;
    for (const UnitEffect& effect : unit.Effects) {
        if (effect.Type == type) sum = WrapAdd(sum, effect.Value);
    }
    return sum;
}

/// Works out one use of a skill, cell by cell.
class SkillCast {
public:
    SkillCast(const CombatUnit& attacker, const SkillPrototype& skill, const CombatArea& grid, IRandom& random)
        : _attacker(attacker), _skill(skill), _grid(grid), _random(random) {}

    // Runs on a temporary only, because it moves the collected hits out and leaves the object
    // spent.
    std::vector<DamageInfo> Resolve(Optional<Vector2i> target) && {
        const auto areas = _skill.DamageAreaBehaviour->GetDamageAreas(_grid, target);
        _hits.reserve(areas.size());
        for (const DamageArea& area : areas) Strike(area);
        return std::move(_hits);
    }

private:
    struct Modifier {
        DamageInfoType Kind;
        float Multiplier;
    };

    void Strike(const DamageArea& area) {
        const auto target = _grid.GetAliveUnitAt(area.Position);
        DamageInfo hit{.GridSide = _grid.Side(), .Position = area.Position, .Type = DamageInfoType::EffectOnly};

        // An empty cell draws its rolls too, and the units in front of it take their share.
        if (_skill.maxDamage > 0) {
            // The damage roll must stay a statement of its own before the modifier's: as arguments
            // of one call, the two could draw in either order. A cell uses two draws on a critical
            // hit and three otherwise.
            const int roll = RollDamage(area);
            const Modifier modifier = RollModifier(target.get());
            // The hunger bonus is added before the multiplier and so scales with it: a roll of 10
            // with a bonus of 3 gives 26 on a critical hit and 6 on a partial miss.
            const int base = Floor(Single(WrapAdd(roll, HungerBonus())) * modifier.Multiplier);
            // Appends the cover hits at once, so they stand in the list before the hit on the cell
            // itself.
            const int remainingPercent = HitCover(area.Position, base);

            if (target) {
                hit.Type = modifier.Kind;
                hit.Damage = Wound(*target, PercentOf(base, remainingPercent));
                hit.IsIgnoreArmor = IsPenetrating();
                // Wound is capped at the target's hit points, so this is true when it takes all of
                // them. A unit living on 0 hit points therefore dies of a wound of 0.
                hit.IsFatal = hit.Damage >= target->HP;
            }
        }

        if (target) {
            hit.AffectedUnitId = target->Id;
            hit.Effects = EffectsOn(*target);
        } else {
            hit.Type = DamageInfoType::NoUnit;
        }
        _hits.push_back(std::move(hit));
    }

    int RollDamage(const DamageArea& area) {
        // The generator excludes the upper bound, hence the 1: damage from 5 to 10 asks for
        // Next(5, 11).
        const int roll = _random.Next(_skill.minDamage, WrapAdd(_skill.maxDamage, 1));
        return area.DamagePercent > 0 ? PercentOf(roll, area.DamagePercent) : roll;
    }

    Modifier RollModifier(const CombatUnit* target) {
        int criticalRate = _skill.criticalRate;
        float hitChance = Single(_skill.accuracy);
        if (target) {
            criticalRate = WrapAdd(criticalRate, SumOfEffects(*target, EffectType::Mark));
            const int agility = WrapSubtract(target->CurrentUpgrade()->stats.agility,
                                             SumOfEffects(*target, EffectType::Disorientation));
            const int accuracy = WrapSubtract(_skill.accuracy, SumOfEffects(*target, EffectType::Suppression));
            // Accuracy 90 under Suppression 10 is 80, and agility 30 under Disorientation 10 is
            // 20, so the chance is 80 * 80 / 100 = 64. Rolls from 64 to 99 then halve the damage.
            hitChance = Single(WrapMultiply(accuracy, WrapSubtract(Whole, agility))) / Whole;
        }

        if (_random.Next(Whole) <= criticalRate) return {DamageInfoType::Critical, 2.0f};
        if (Single(_random.Next(Whole)) >= hitChance) return {DamageInfoType::PartialMiss, 0.5f};
        return {DamageInfoType::Normal, 1.0f};
    }

    int HungerBonus() const {
        // Only the first such effect counts, unlike those that SumOfEffects adds up.
        const auto found = std::ranges::find(_attacker.Effects, EffectType::CallOfHunger, &UnitEffect::Type);
        return found == _attacker.Effects.end() ? 0 : found->Value;
    }

    /// Adds the hits on the units that shield the cell, and returns the percent that gets through.
    int HitCover(Vector2i cell, int base) {
        int remainingPercent = Whole;
        if (_skill.ignoreCover) return remainingPercent;

        for (const auto& shield : _grid.GetUnitsInFrontOf(cell)) {
            const int cover = shield->IsDead ? 0 : shield->CurrentUpgrade()->stats.cover;
            if (cover <= 0) continue;

            // Cover is a percentage of the full base, not of what the previous shield let through:
            // covers of 60 and 30 leave 10 percent, and covers of 60 and 70 absorb 60 and 40.
            // After that, further shields still get a hit, with a share of 0.
            const int absorbed = std::min(cover, remainingPercent);
            remainingPercent -= absorbed;
            _hits.push_back(CoverHit(*shield, PercentOf(base, absorbed)));
        }
        return remainingPercent;
    }

    DamageInfo CoverHit(const CombatUnit& shield, int share) const {
        DamageInfo hit{.GridSide = _grid.Side(),
                       .Position = shield.Position(),
                       .Type = DamageInfoType::Cover,
                       .AffectedUnitId = shield.Id};
        // Without this exit a shield living on 0 hit points would count as killed, since its wound
        // of 0 equals its hit points.
        if (shield.HP <= 0) return hit;

        // Resistance decides whether the hit kills, and is then taken out of the damage again.
        const int wound = Wound(shield, share);
        const float factor = ResistFactor(shield);
        hit.IsFatal = wound >= shield.HP;
        // With a share of 15 and a resistance of 50 the wound is 7 and the reported damage 7 / 0.5
        // = 14. Full resistance makes the factor 0, which must not become a divisor.
        hit.Damage = factor == 0 ? 0 : Floor(Single(wound) / factor);
        return hit;
    }

    float ResistFactor(const CombatUnit& unit) const {
        // Resistance 25 gives -0.25 + 1 = 0.75, and a negative one raises the damage: -50 gives
        // 1.5.
        return Single(unit.CurrentUpgrade()->stats.resist.OrEmpty().Get(_skill.type)) / -Whole + 1;
    }

    int Wound(const CombatUnit& unit, int damage) const {
        return std::min(Floor(Single(damage) * ResistFactor(unit)), unit.HP);
    }

    bool IsPenetrating() const {
        return _skill.effects && std::ranges::count(*_skill.effects, EffectType::Penetration, &EffectConfig::type) > 0;
    }

    std::vector<UnitEffect> EffectsOn(const CombatUnit& target) const {
        const bool canBleed = target.Prototype->type == UnitType::Hero || target.Prototype->type == UnitType::Infantry;

        std::vector<UnitEffect> effects;
        if (!_skill.effects) return effects;
        for (const EffectConfig& effect : *_skill.effects) {
            // Penetration describes the hit and is not placed on the unit; it shows up as
            // IsIgnoreArmor instead.
            if (effect.type == EffectType::Penetration || (effect.type == EffectType::Bleed && !canBleed)) continue;
            effects.push_back({effect.type, effect.value, effect.duration});
        }
        return effects;
    }

    const CombatUnit& _attacker;
    const SkillPrototype& _skill;
    const CombatArea& _grid;
    IRandom& _random;
    std::vector<DamageInfo> _hits;
};

} // namespace

std::vector<DamageInfo> CombatRules::CalculateSkillDamage(const CombatUnit& attacker, const UnitSkill& skill,
                                                          Optional<Vector2i> target, const CombatArea& targetGrid,
                                                          IRandom& random) const {
    return SkillCast(attacker, *skill.Prototype, targetGrid, random).Resolve(target);
}

Optional<DamageInfo> CombatRules::CalculateEffectDamage(const CombatUnit& unit, const UnitEffect& effect) const {
    // Bleeding ignores resistance, and its damage may exceed the hit points left; ApplyUnitDamage
    // stops at 0.
    if (effect.Type != EffectType::Bleed) return {};
    return DamageInfo{.GridSide = unit.Side,
                      .Position = unit.Position(),
                      .Damage = effect.Value,
                      .IsFatal = effect.Value >= unit.HP,
                      .AffectedUnitId = unit.Id};
}

void CombatRules::ApplyUnitDamage(CombatUnit& unit, const DamageInfo& hit) const {
    // The dead must be left alone, because the last assignment would revive them on a hit that is
    // not fatal.
    if (unit.IsDead) return;

    unit.Effects.insert(unit.Effects.end(), hit.Effects.begin(), hit.Effects.end());
    if (hit.Damage > 0) unit.HP = std::max(WrapSubtract(unit.HP, hit.Damage), 0);
    unit.IsDead = hit.IsFatal;
}

void CombatRules::AddRewardForUnitDeath(const CombatUnit& deadUnit, CombatArea& grid) const {
    for (const auto& unit : grid.Units()) {
        // Each living unit gets the full amount; it is not divided among them.
        if (!unit->IsStatic && !unit->IsDead) unit->Exp = WrapAdd(unit->Exp, deadUnit.Prototype->ExpPerDeath);
    }
}

} // namespace EVCommon
