#pragma once

#include "client/core/Namespaces.h"
#include "client/land/bubbles/IFloatingBubbleProvider.h"
#include "client/land/objects/ConstructionState.h"
#include "engine/base/Owner.h"
#include "engine/scene/Object.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "rules/base/Ref.h"
#include "rules/land/QueueState.h"

#include <optional>
#include <string>
#include <vector>

namespace client {

class Construction;
class GameController;
class INetworkManager;
class UIManagerBase;

/// A timed queue of units that the server keeps, at a building that trains or heals them. It offers to collect the
/// first unit once it is done. The trainer and the healer differ only where they override.
class QueueAspect : public engine::Owner, public IFloatingBubbleProvider, public IConstructionStateProvider {
public:
    QueueAspect(GameController& gameController, INetworkManager& networkManager, UIManagerBase& uiManager,
                Construction& construction);
    ~QueueAspect() override;

    Construction& GetConstruction() const { return *_construction; }
    const QueueState* Queue() const { return _queue; }

    const IFloatingBubbleProvider::Config& GetFloatingBubble() const override { return _floatingBubbleConfig; }
    std::vector<Ref<QueueItem>> GetQueue() const;
    virtual int GetMaxQueueSize() const = 0;
    /// The level that opens that slot; 0 when none does.
    virtual int GetRequiredLevelForQueue(int index) const = 0;
    virtual void Remove(int idx) = 0;
    virtual void Collect(int idx) = 0;
    /// Every finished unit; the bubble's action.
    void CollectAll() { Collect(-1); }

    void ReloadState();
    void OnEnable() { ReloadState(); }
    void OnDisable();

protected:
    /// Stores the queue of the server's record, which the aspect keeps alive.
    void SetQueue(std::shared_ptr<const void> owner, const QueueState* queue);
    void HideBubble();

    GameController& _gameController;
    INetworkManager& _networkManager;
    UIManagerBase& _uiManager;
    engine::Handle<Construction> _construction;

private:
    Task<> WaitForFirst(CancellationToken token);
    virtual void OpenScreen() = 0;

    std::shared_ptr<const void> _queueOwner;
    const QueueState* _queue = nullptr;
    std::optional<CancellationSource> _disableCancellationSource;
    IFloatingBubbleProvider::Config _floatingBubbleConfig;
    engine::Subscription _doubleClick;
};

class Trainer final : public QueueAspect {
public:
    Trainer(GameController& gameController, INetworkManager& networkManager, UIManagerBase& uiManager,
            Construction& construction);

    const Ref<TrainerConfig>& Config() const { return _config; }
    void SetConfig(Ref<TrainerConfig> config);

    /// Working while some job has not ended.
    ConstructionState GetState() const override;
    int GetMaxQueueSize() const override;
    int GetRequiredLevelForQueue(int) const override { return 0; }
    int GetQueueFreeSlots() const;

    /// The screen has checked the free slots.
    void Train(const std::string& unitId, bool isSpecialsSpendAllowed);
    void Collect(int idx) override;
    void Remove(int idx) override;

private:
    void OpenScreen() override;

    Ref<TrainerConfig> _config;
};

class Healer final : public QueueAspect {
public:
    Healer(GameController& gameController, INetworkManager& networkManager, UIManagerBase& uiManager,
           Construction& construction);

    const Ref<HealerConfig>& Config() const { return _config; }
    void SetConfig(Ref<HealerConfig> config);

    /// Working while healing time remains.
    ConstructionState GetState() const override;
    int GetMaxQueueSize() const override;
    int GetRequiredLevelForQueue(int index) const override;

    /// Only while a slot is free.
    void Heal(const std::string& unitId, bool isSpecialsSpendAllowed);
    void Collect(int idx) override;
    void Remove(int idx) override;

private:
    void OpenScreen() override;

    Ref<HealerConfig> _config;
};

} // namespace client
