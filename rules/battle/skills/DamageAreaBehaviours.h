#pragma once

#include "rules/base/Collections.h"
#include "rules/battle/skills/DamageArea.h"

namespace EVCommon {

class CombatArea;

enum class DamageAreaBehaviourType { NoTarget = 0, RelativeCells = 1 };

/// How a skill turns a chosen target into the cells it hits.
class IDamageAreaBehaviour {
public:
    virtual ~IDamageAreaBehaviour() = default;

    virtual DamageAreaBehaviourType Type() const = 0;
    /// Each cell is in the coordinates of its own grid.
    virtual bool CanReach(Vector2i from, Vector2i to) const = 0;
    /// In the order in which they are hit.
    virtual std::vector<DamageArea> GetDamageAreas(const CombatArea& grid, Optional<Vector2i> target) const = 0;
    virtual std::vector<Optional<Vector2i>> GetPossibleTargets(Vector2i source, const CombatArea& grid) const = 0;
    virtual bool HasExactTargetPoint() const = 0;
};

/// Hits a whole grid.
struct NoTargetDamageAreaBehaviour final : IDamageAreaBehaviour {
    DamageAreaBehaviourType Type() const override { return DamageAreaBehaviourType::NoTarget; }
    bool CanReach(Vector2i, Vector2i) const override { return true; }
    std::vector<DamageArea> GetDamageAreas(const CombatArea& grid, Optional<Vector2i> target) const override;
    std::vector<Optional<Vector2i>> GetPossibleTargets(Vector2i source, const CombatArea& grid) const override;
    bool HasExactTargetPoint() const override { return false; }
};

/// Inclusive bounds on the distance to a target. The same column counts as 1, as does front row to front row.
struct RangeConstrains {
    Optional<int> minY;
    Optional<int> maxY;
    Optional<int> minX;
    Optional<int> maxX;
};

/// Hits a pattern of cells round the target.
struct RelativeCellsDamageAreaBehaviour final : IDamageAreaBehaviour {
    RangeConstrains Range;
    List<EVCommon::DamageArea> DamageArea;

    DamageAreaBehaviourType Type() const override { return DamageAreaBehaviourType::RelativeCells; }
    bool CanReach(Vector2i from, Vector2i to) const override;
    std::vector<EVCommon::DamageArea> GetDamageAreas(const CombatArea& grid, Optional<Vector2i> target) const override;
    std::vector<Optional<Vector2i>> GetPossibleTargets(Vector2i source, const CombatArea& grid) const override;
    bool HasExactTargetPoint() const override { return true; }
};

} // namespace EVCommon
