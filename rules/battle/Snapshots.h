#pragma once

#include "rules/base/Collections.h"
#include "rules/base/Ref.h"
#include "rules/battle/BattleEnums.h"
#include "rules/grid/Vector2i.h"

namespace EVCommon {

struct UnitEffectSnapshot {
    EffectType Type = EffectType::None;
    int Value = 0;
    int Duration = 0;
};

struct UnitSkillSnapshot {
    int ReadyAtTurn = 0;
};

struct CombatUnitSnapshot {
    int Id = 0;
    String PrototypeName;
    Vector2i Position;
    int Rank = 0;
    GridSide Side = GridSide::Player;
    int HP = 0;
    int Exp = 0;
    bool IsDead = false;
    bool IsStatic = false;
    List<Ref<UnitEffectSnapshot>> Effects;
    /// Paired by index with the skills of the unit's rank.
    List<Ref<UnitSkillSnapshot>> Skills;
};

struct CombatAreaSnapshot {
    List<Ref<CombatUnitSnapshot>> Units;
    int CurrentWave = 0;
};

/// The saved state of a battle, from which client and server resume it.
struct CombatStateSnapshot {
    int TurnID = 0;
    int Progress = 0;
    /// The generator's current state.
    int Seed = 0;
    Ref<CombatAreaSnapshot> EnemyGrid;
    Ref<CombatAreaSnapshot> PlayerGrid;
    Optional<GridSide> SideLost;
    /// The encounter's id.
    String PrototypeName;
    BattleState State = BattleState::Unknown;
};

} // namespace EVCommon
