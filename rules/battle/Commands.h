#pragma once

#include "rules/base/Collections.h"
#include "rules/battle/BattleEnums.h"
#include "rules/grid/Vector2i.h"

#include <variant>

namespace EVCommon {

struct SkipCommand {
    static constexpr std::string_view Type = "skip";

    bool operator==(const SkipCommand&) const = default;
};

struct StartBattleCommand {
    static constexpr std::string_view Type = "start";

    /// A unit that the player placed before the battle.
    struct CreateUnitIntention {
        /// 0 leaves the choice to the tracker.
        int UnitId = 0;
        String PrototypeName;
        Vector2i Position;
        GridSide Side = GridSide::Player;
        int Rank = 0;

        bool operator==(const CreateUnitIntention&) const = default;
    };

    List<CreateUnitIntention> Units = List<CreateUnitIntention>::Empty();

    bool operator==(const StartBattleCommand&) const = default;
};

struct UseSkillCommand {
    static constexpr std::string_view Type = "skill";

    GridSide SourceSide = GridSide::Player;
    Vector2i SourcePosition;
    int UnitId = 0;
    GridSide TargetSide = GridSide::Player;
    /// Absent for a skill without a target cell.
    Optional<Vector2i> TargetPosition;
    /// An index into the unit's skills.
    int SkillId = 0;

    bool operator==(const UseSkillCommand&) const = default;
};

struct SurrenderCommand {
    static constexpr std::string_view Type = "surrender";

    GridSide Side = GridSide::Player;

    bool operator==(const SurrenderCommand&) const = default;
};

/// Kills the units of a side.
struct SuicideCommand {
    static constexpr std::string_view Type = "suicide";

    GridSide Side = GridSide::Player;

    bool operator==(const SuicideCommand&) const = default;
};

/// What a side does with its turn. Use `std::visit` and `std::get_if` on it.
struct AbstractCommand
    : std::variant<SkipCommand, StartBattleCommand, UseSkillCommand, SurrenderCommand, SuicideCommand> {
    using variant::variant;

    std::string_view Type() const;

    bool operator==(const AbstractCommand&) const = default;
};

} // namespace EVCommon
