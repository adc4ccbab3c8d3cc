/*
 * Holds the enumerations shared by the battle code, with the number of each enumerator written
 * out, so that reordering them changes no value.
 */
#pragma once

namespace EVCommon {

enum class GridSide { Player = 0, Enemy = 1 };

// Any value other than Player gives Player.
constexpr GridSide Opposite(GridSide side) {
    return side == GridSide::Player ? GridSide::Enemy : GridSide::Player;
}

/// Which grid a skill is aimed at, seen from its user.
enum class GridSideRelative { Remote = 0, Local = 1 };

// BattleStateTracker accepts a start only in Preparing, a surrender in Preparing or InProgress,
// other commands only in InProgress, and nothing in Unknown or Ended.
enum class BattleState { Unknown = 0, Preparing = 1, InProgress = 2, Ended = 3 };

enum class UnitType { Any = 0, Hero = 1, Infantry = 2, Artillery = 3, Vehicle = 4, Tank = 5, Object = 6 };

enum class SkillType { Unknown = 0, Line = 1, Ballistic = 2, Direct = 3 };

enum class DamageType { Unknown = 0, Bullet = 1, Crush = 2, Explosion = 3, Stab = 4, Flame = 5 };

enum class DamageInfoType {
    Normal = 0,
    Critical = 1,
    Miss = 2,
    NoUnit = 3,
    PartialMiss = 4,
    Cover = 5,
    EffectOnly = 6
};

enum class EffectType {
    None = 0,
    Bleed = 1,
    Stun = 2,
    Penetration = 3,
    Capture = 4,
    Disorientation = 5,
    Suppression = 6,
    Mark = 7,
    CallOfHunger = 8,
    Reinforcement = 9,
};

} // namespace EVCommon
