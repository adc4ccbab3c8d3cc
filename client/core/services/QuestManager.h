#pragma once

#include "client/core/network/INetworkManager.h"
#include "rules/config/IConfigProvider.h"
#include "rules/quests/QuestPrototype.h"

#include <queue>

namespace client {

/// Mirrors the server's quest list, in the server's order, and queues the quests' dialogs.
class QuestManager {
public:
    enum class EDialogSequenceType { DialogOnStart = 0, DialogOnFinish = 1 };

    QuestManager(INetworkManager& networkManager, const IConfigProvider& configProvider);
    QuestManager(const QuestManager&) = delete;
    QuestManager& operator=(const QuestManager&) = delete;

    /// Never absent.
    const List<QuestStatus>& Quests() const { return *_quests; }

    /// From now on the pushes edit this profile's own list, if it has one.
    void Load(const Ref<Player>& player);
    void LoadQuestPrototypes(PrototypeMap<QuestPrototype> prototypes) { _questPrototypes = std::move(prototypes); }

    /// Absent for an unknown id.
    Ref<const QuestPrototype> TryGetQuestPrototype(std::string_view questId) const;

    /// A quest without a prototype queues nothing.
    void EnqueueQuestDialogSequence(std::string_view questId, EDialogSequenceType dialogSequenceType);

    /// The encounters that unfinished tasks place on that map.
    std::vector<LandEncounterItem> GetQuestEncountersForMap(std::string_view map) const;

    /// The quest's unfinished encounter tasks, on any map.
    std::vector<Ref<const EncounterCompletedQuestTask>> GetEncounterCompletedQuestTask(const QuestStatus& quest) const;

    /// Entries may be absent. Whoever plays them takes them off.
    std::queue<Ref<const DialogSequence>> DialogSequences;

    Event<> QuestsChanged;
    Event<const QuestStatus&> QuestAcquired;
    /// Raised while the quest is still in the list.
    Event<const QuestStatus&> QuestCompleted;
    Event<> DialogSequencesChanged;

private:
    void OnAcquire(const QuestAcquireResponse& response);
    void OnComplete(const QuestCompleteResponse& response);
    void OnUpdate(const QuestUpdateResponse& response);

    const IConfigProvider& _configProvider;
    PrototypeMap<QuestPrototype> _questPrototypes;
    Ref<List<QuestStatus>> _quests;
    Subscriptions _subscriptions;
};

} // namespace client
