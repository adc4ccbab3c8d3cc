/*
 * Hands out copies of a skill and turns its waiting times into turn ids.
 */
#include "rules/battle/skills/SkillPrototype.h"

#include "rules/base/Arithmetic.h"

namespace EVCommon {

namespace {

/// Turn ids count the turns of both sides.
int TurnIdsToSitOut(int ownTurns) {
    // Two own turns give 5, so a cooldown of 2 started at turn id 10 leads to 15.
    return ownTurns <= 0 ? 0 : WrapAdd(WrapMultiply(2, ownTurns), 1);
}

} // namespace

Ref<SkillPrototype> SkillPrototype::Clone() const {
    return MakeRef<SkillPrototype>(*this);
}

int SkillPrototype::GetInitialCooldownTime() const {
    return TurnIdsToSitOut(warmup);
}

int SkillPrototype::GetTurnIdAfterSkillCooldown(int currentTurnId) const {
    return WrapAdd(currentTurnId, TurnIdsToSitOut(cooldown));
}

} // namespace EVCommon
