#pragma once

#include "rules/battle/DamageInfo.h"

#include <variant>

// Every event's `Seed` is the generator's state when the event was made.
namespace EVCommon {

struct InitBattleEvent {
    static constexpr std::string_view Type = "init";
    int Seed = 0;
};

struct PreparingBattleEvent {
    static constexpr std::string_view Type = "prep";
    int Seed = 0;
};

struct BattleStartEvent {
    static constexpr std::string_view Type = "start";
    int Seed = 0;
};

struct ChangeTurnBattleEvent {
    static constexpr std::string_view Type = "turn";
    int Seed = 0;
    /// Whose turn begins.
    GridSide Side = GridSide::Player;
};

struct MoveBattleEvent {
    struct MoveInfo {
        int UnitId = 0;
        GridSide Side = GridSide::Player;
        Vector2i From;
        Vector2i To;
    };

    static constexpr std::string_view Type = "move";
    int Seed = 0;
    std::vector<MoveInfo> MoveInfos;
};

struct DamageBattleEvent {
    static constexpr std::string_view Type = "damage";
    /// From before the skill's rolls.
    int Seed = 0;
    Optional<int> UnitId;
    GridSide SourceSide = GridSide::Player;
    Vector2i SourcePosition;
    GridSide TargetSide = GridSide::Player;
    Optional<Vector2i> TargetPosition;
    int SkillId = 0;
    std::vector<DamageInfo> Hits;
};

struct EffectBattleEvent {
    static constexpr std::string_view Type = "effect";
    int Seed = 0;
    std::vector<DamageInfo> Hits;
};

struct SpawnUnitsEvent {
    static constexpr std::string_view Type = "spawn";
    int Seed = 0;
    GridSide Side = GridSide::Player;
    int CurrentWave = 0;
    int TotalWaveCount = 0;
    /// The live units, which go on changing as the battle does.
    std::vector<Ref<CombatUnit>> Units;
};

struct SkipBattleEvent {
    static constexpr std::string_view Type = "skip";
    int Seed = 0;
};

struct SurrenderBattleEvent {
    static constexpr std::string_view Type = "surrender";
    int Seed = 0;
    /// Who lost.
    GridSide Side = GridSide::Player;
};

/// Something that happened in a battle. Use `std::visit` and `std::get_if` on it.
struct AbstractBattleEvent
    : std::variant<InitBattleEvent, PreparingBattleEvent, BattleStartEvent, ChangeTurnBattleEvent, MoveBattleEvent,
                   DamageBattleEvent, EffectBattleEvent, SpawnUnitsEvent, SkipBattleEvent, SurrenderBattleEvent> {
    using variant::variant;

    std::string_view Type() const;
    int Seed() const;
};

} // namespace EVCommon
