/*
 * Gives each kind of quest task its equality and a matching hash, built from the fields that name
 * the task's target. Equality first checks that the other task is of the same kind, then compares
 * those fields. Count takes part in neither, and a field added to one must keep equal tasks
 * hashing alike.
 */
#include "rules/quests/QuestTasks.h"

namespace EVCommon {

namespace {

int HashOf(const String& text) {
    // A string without a value hashes to 0 and is never passed to std::hash.
    return text.has_value() ? static_cast<int>(std::hash<String>{}(text)) : 0;
}

template <class Task, class... Keys>
bool HaveSameKeys(const Task& task, const AbstractQuestTask& other, Keys Task::*... keys) {
    const auto* sameKind = dynamic_cast<const Task*>(&other);
    return sameKind && ((task.*keys == sameKind->*keys) && ...);
}

} // namespace

bool ConstructionCompletedQuestTask::Equals(const AbstractQuestTask& other) const {
    return HaveSameKeys(*this, other, &ConstructionCompletedQuestTask::ConstructionId);
}

int ConstructionCompletedQuestTask::GetHashCode() const {
    return HashOf(ConstructionId);
}

bool ConstructionUpgradedQuestTask::Equals(const AbstractQuestTask& other) const {
    return HaveSameKeys(*this, other, &ConstructionUpgradedQuestTask::ConstructionId,
                        &ConstructionUpgradedQuestTask::Level);
}

int ConstructionUpgradedQuestTask::GetHashCode() const {
    static constexpr int Mixer = 397;
    // With a string hash of 2 and Level 3 this gives 794 ^ 3 = 793.
    return WrapMultiply(HashOf(ConstructionId), Mixer) ^ Level;
}

bool EncounterCompletedQuestTask::Equals(const AbstractQuestTask& other) const {
    const auto* sameKind = dynamic_cast<const EncounterCompletedQuestTask*>(&other);
    // Map is left out here, as it is from the hash.
    return sameKind && EncounterItem.id == sameKind->EncounterItem.id;
}

int EncounterCompletedQuestTask::GetHashCode() const {
    return EncounterItem.id.GetHashCode();
}

bool UnitHealedQuestTask::Equals(const AbstractQuestTask& other) const {
    return HaveSameKeys(*this, other, &UnitHealedQuestTask::UnitId);
}

int UnitHealedQuestTask::GetHashCode() const {
    return HashOf(UnitId);
}

bool UnitTrainedQuestTask::Equals(const AbstractQuestTask& other) const {
    return HaveSameKeys(*this, other, &UnitTrainedQuestTask::UnitId);
}

int UnitTrainedQuestTask::GetHashCode() const {
    return HashOf(UnitId);
}

} // namespace EVCommon
