#pragma once

#include "rules/preconditions/IPrecondition.h"

#include <map>

namespace EVCommon {

/// A construction's level → how many of something that level allows.
using LevelRelation = Optional<std::map<int, int>>;

/// A construction works at `Level` or above; when strict, at exactly that level.
struct ConstructionPrecondition final : IPrecondition {
    String ConstructionType;
    int Level = 0;
    bool IsStrict = false;

    PreconditionTypes Type() const override { return PreconditionTypes::Construction; }
    bool IsPreconditionPass(const IPlayerContext& context) const override;
};

/// The player has fewer than `Count` of a construction.
struct ConstructionMaxCountPrecondition final : IPrecondition {
    String ConstructionType;
    int Count = 0;

    PreconditionTypes Type() const override { return PreconditionTypes::ConstructionMaxCount; }
    bool IsPreconditionPass(const IPlayerContext& context) const override;
};

/// The related construction's level allows one more of the target.
struct ConstructionMaxCountForConstructionLevelPrecondition final : IPrecondition {
    String TargetConstructionType;
    String RelatedConstructionType;
    LevelRelation Relation;

    PreconditionTypes Type() const override { return PreconditionTypes::ConstructionMaxCountForLevel; }
    bool IsPreconditionPass(const IPlayerContext& context) const override;

    Optional<int> GetRequiredLevelForNextConstruction(const IPlayerContext& context) const;
    Optional<int> GetRequiredLevelConstructionForCount(int count) const;
};

struct UnlockedPrecondition final : IPrecondition {
    String Key;

    PreconditionTypes Type() const override { return PreconditionTypes::Unlocked; }
    bool IsPreconditionPass(const IPlayerContext& context) const override;
};

/// The construction's level allows one more of a unit than are trained and queued.
struct UnitMaxCountPrecondition final : IPrecondition {
    String ConstructionType;
    String UnitType;
    LevelRelation Relation;

    PreconditionTypes Type() const override { return PreconditionTypes::UnitMaxCount; }
    bool IsPreconditionPass(const IPlayerContext& context) const override;

    Optional<int> GetRequiredLevelForNextUnit(const IPlayerContext& context) const;
    Optional<int> GetRequiredLevelConstructionForCount(int count) const;
};

} // namespace EVCommon
