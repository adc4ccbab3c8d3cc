#pragma once

#include "rules/battle/CombatArea.h"
#include "rules/battle/CombatRules.h"
#include "rules/battle/Commands.h"
#include "rules/battle/DamageInfo.h"

#include <span>

// Knows only the rules: the server and the tests can ask it as the client does.
namespace client {

/// Chooses a side's command by trying every ready skill of every able unit on every target it allows.
class AIController {
public:
    /// One candidate, and what it would do.
    struct AIDecision {
        EVCommon::AbstractCommand Command;
        int EnemyDamage = 0;
        int InstantLoseDamage = 0;
        int InstantWinDamage = 0;
        int MissesCount = 0;
        int NeutralDamage = 0;
        int TargetsHit = 0;
        int UnitsKilled = 0;

        /// 1 when this ranks above `other`, which may be absent.
        int CompareTo(const AIDecision* other) const;
    };

    explicit AIController(const EVCommon::ICombatRules& combatRules) : _combatRules(combatRules) {}

    /// With every roll at its best, for a side that the computer plays.
    EVCommon::AbstractCommand GetBestTurnForAI(const EVCommon::CombatArea& combatArea,
                                               const EVCommon::CombatArea& enemyCombatArea, int turnId) const;
    /// With the rolls that the battle's generator would give from `seed`, for the player's side.
    EVCommon::AbstractCommand GetBestTurnForPlayer(const EVCommon::CombatArea& combatArea,
                                                   const EVCommon::CombatArea& enemyCombatArea, int turnId,
                                                   int seed) const;

    AIDecision GetBestAIDecision(const EVCommon::CombatArea& grid, const EVCommon::CombatArea& enemyGrid, int turnId,
                                 EVCommon::IRandom& random) const;

    static void EstimateSkillEffectDamagePerCast(const EVCommon::CombatArea& combatArea,
                                                 std::span<const EVCommon::DamageInfo> damageInfos, int& unitDamage);
    static void EstimateSkillEffectDamagePerTarget(const EVCommon::UnitEffect& effect, int& unitDamage);
    static int EstimateEffectValue(const EVCommon::UnitEffect& effect, bool considerCurrentTurn);

    static const AIDecision& SkipTurnDecision();

private:
    const EVCommon::ICombatRules& _combatRules;
};

} // namespace client
