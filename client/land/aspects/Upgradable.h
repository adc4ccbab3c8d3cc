#pragma once

#include "client/core/Namespaces.h"
#include "client/land/aspects/ReadyToUpgradeMark.h"
#include "client/land/bubbles/IFloatingBubbleProvider.h"
#include "client/land/objects/ConstructionState.h"
#include "engine/base/Handle.h"
#include "engine/base/Owner.h"
#include "engine/scene/Object.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "rules/base/Ref.h"
#include "rules/land/UpgradeConfig.h"

#include <optional>

namespace client {

class Construction;
class GameController;
class INetworkManager;
class UpgradingBar;

/// Follows a building's build or upgrade timer, which the server keeps, and offers to collect it when it is done.
class Upgradable final : public engine::Owner, public IFloatingBubbleProvider, public IConstructionStateProvider {
public:
    static constexpr const char* ReadyIcon = "Sprites/construction_ready";

    Upgradable(GameController& gameController, INetworkManager& networkManager, ReadyToUpgradeMark::Pool& markPool,
               Construction& construction);

    Construction& GetConstruction() const { return *_construction; }

    const Ref<UpgradeConfig>& Config() const { return _config; }
    /// Reloads at once when the building is shown, else when it is next shown.
    void SetConfig(Ref<UpgradeConfig> config);

    /// Stopped while the timer runs.
    ConstructionState GetState() const override;
    const IFloatingBubbleProvider::Config& GetFloatingBubble() const override { return _floatingBubbleConfig; }

    /// The timer runs.
    bool IsUpgrading() const;
    /// The timer has run out, and nothing has been collected yet.
    bool IsUpgradeReady() const;
    /// Negative once done; 0 without a timer.
    double SecondsRemains() const;
    double SecondsTotal() const;

    /// The bubble's action: collects the finished work.
    void FinishUpgrade();
    void CheckIfReadyToUpgrade();
    void ReloadState();

    void OnEnable();
    void OnDisable();

    /// The bar shown for it, set by whoever shows one.
    Handle<client::UpgradingBar> UpgradingBar;

    engine::Event<> UpgradeReady;
    engine::Event<> UpgradeFinished;
    engine::Event<> UpgradeConfigChanged;

private:
    bool HasTimer() const { return _config && _config->FinishTime.has_value(); }
    Task<> WaitForFinish(CancellationToken token);

    GameController* _gameController;
    INetworkManager* _networkManager;
    engine::Handle<Construction> _construction;
    Ref<UpgradeConfig> _config;
    std::optional<CancellationSource> _disableCancellationSource;
    IFloatingBubbleProvider::Config _floatingBubbleConfig;
    engine::Handle<ReadyToUpgradeMark::Pool> _readyToUpgradeMarkPool;
    engine::Handle<ReadyToUpgradeMark> _readyToUpgradeMark;
    engine::Subscriptions _subscriptions;
};

} // namespace client
