/*
 * Describes a quest as plain data, with its tasks and dialogues held through references to const,
 * so that code reading a quest cannot alter them.
 */
#pragma once

#include "rules/config/RewardData.h"
#include "rules/preconditions/IPrecondition.h"
#include "rules/quests/QuestTasks.h"

namespace EVCommon {

/// The side on which the actor stands.
enum class DialogLayout { Left = 0, Right = 1 };

struct DialogFragment {
    String Actor;
    String Text;
    DialogLayout Layout = DialogLayout::Left;
};

struct DialogSequence {
    List<Ref<const DialogFragment>> Fragments;
};

struct QuestPrototype {
    String Title;
    String Icon;
    PreconditionList Preconditions;
    // The base type lets one list mix kinds of task.
    List<Ref<const AbstractQuestTask>> Tasks;
    Ref<const DialogSequence> DialogOnStart;
    Ref<const DialogSequence> DialogOnFinish;
    RewardData Rewards;
    List<String> NextQuestIds;
};

} // namespace EVCommon
