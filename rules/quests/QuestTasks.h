#pragma once

#include "rules/land/LandItems.h"

namespace EVCommon {

enum class TaskTypes {
    Unknown = 0,
    ConstructionCompleted = 1,
    ConstructionUpgraded = 2,
    EncounterCompleted = 3,
    UnitHealed = 4,
    UnitTrained = 5,
};

/// One thing to do in a quest. Tasks of one kind with the same target are equal, whatever their counts.
struct AbstractQuestTask {
    /// How often it must be done; 0 when a file omits it.
    int Count = 1;

    virtual ~AbstractQuestTask() = default;

    virtual TaskTypes Type() const = 0;
    virtual bool Equals(const AbstractQuestTask& other) const = 0;
    virtual int GetHashCode() const = 0;
};

struct ConstructionCompletedQuestTask final : AbstractQuestTask {
    String ConstructionId;

    TaskTypes Type() const override { return TaskTypes::ConstructionCompleted; }
    bool Equals(const AbstractQuestTask& other) const override;
    int GetHashCode() const override;
};

struct ConstructionUpgradedQuestTask final : AbstractQuestTask {
    String ConstructionId;
    int Level = 0;

    TaskTypes Type() const override { return TaskTypes::ConstructionUpgraded; }
    bool Equals(const AbstractQuestTask& other) const override;
    int GetHashCode() const override;
};

/// Its target is the encounter's id alone.
struct EncounterCompletedQuestTask final : AbstractQuestTask {
    String Map;
    LandEncounterItem EncounterItem;

    TaskTypes Type() const override { return TaskTypes::EncounterCompleted; }
    bool Equals(const AbstractQuestTask& other) const override;
    int GetHashCode() const override;
};

struct UnitHealedQuestTask final : AbstractQuestTask {
    String UnitId;

    TaskTypes Type() const override { return TaskTypes::UnitHealed; }
    bool Equals(const AbstractQuestTask& other) const override;
    int GetHashCode() const override;
};

struct UnitTrainedQuestTask final : AbstractQuestTask {
    String UnitId;

    TaskTypes Type() const override { return TaskTypes::UnitTrained; }
    bool Equals(const AbstractQuestTask& other) const override;
    int GetHashCode() const override;
};

} // namespace EVCommon
