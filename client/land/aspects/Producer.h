#pragma once

#include "client/core/Namespaces.h"
#include "client/land/bubbles/IFloatingBubbleProvider.h"
#include "client/land/objects/ConstructionState.h"
#include "engine/base/Owner.h"
#include "engine/scene/Object.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "rules/base/Ref.h"
#include "rules/config/ConstructionPrototype.h"
#include "rules/land/ProducerConfig.h"

#include <optional>
#include <string>

namespace client {

class Construction;
class GameController;
class INetworkManager;
class UIManagerBase;

/// Produces resources by the whole hour, which the server keeps count of, and offers to collect them.
class Producer final : public engine::Owner, public IFloatingBubbleProvider, public IConstructionStateProvider {
public:
    Producer(GameController& gameController, INetworkManager& networkManager, UIManagerBase& uiManager,
             Construction& construction, Ref<const ProduceResourcesData> data);
    ~Producer() override;

    const Ref<ProducerConfig>& Config() const { return _config; }
    void SetConfig(Ref<ProducerConfig> config);

    /// Working until its storage is full.
    ConstructionState GetState() const override;
    const IFloatingBubbleProvider::Config& GetFloatingBubble() const override { return _floatingBubbleConfig; }

    /// Whole hours since the production began.
    int TicksToCollect() const;
    bool IsFulfilled() const;
    bool CanPlayerCollectMoreResources() const;
    /// The first resource it makes; empty when it makes none.
    std::string Icon() const;
    bool IsTimeToProduce() const;

    void Collect();
    void ReloadState();
    void OnEnable();
    void OnDisable();

private:
    Task<> WaitUntilReady(CancellationToken token);
    void ToggleBubble(bool active);
    void UpdateError();

    GameController* _gameController;
    INetworkManager* _networkManager;
    engine::Handle<Construction> _construction;
    Ref<const ProduceResourcesData> _data;
    Ref<ProducerConfig> _config;
    std::optional<CancellationSource> _disableCancellationSource;
    IFloatingBubbleProvider::Config _floatingBubbleConfig;
    engine::Subscriptions _subscriptions;
    engine::Subscription _doubleClick;
};

} // namespace client
