/*
 * Declares a world-map site that players select, collect from and fight over, and the factory that
 * creates it from a prototype and a stored config. The query methods decide how the site presents
 * itself: GetState turns IsWorking into a construction state, and IsEncounterKilled and
 * GetEncounterPrototype tell the map's UI whether to show a title or the defenders. Server changes
 * arrive from the level manager as SetConfig followed by SyncEncounterState. The site is also the
 * source of its own floating bubble, through the config it hands out.
 */
#pragma once

#include "client/land/bubbles/IFloatingBubbleProvider.h"
#include "client/land/objects/Placeable.h"
#include "rules/base/Ref.h"
#include "rules/config/GlobalMapComposition.h"
#include "rules/land/ProducerConfig.h"

namespace EVCommon {
struct EncounterPrototype;
}

namespace engine {
class SpriteRenderer;
}

namespace client {

struct EncounterFactoryOptions;
class GameController;
class INetworkManager;
class ObjectLevelManagerBase;
class SelectionTracker;

/// A resource site of the world map. Guarded, it shows its defenders; once they are beaten it produces by the hour
/// until they return.
class GlobalProducer final : public BaseStatefulConstruction,
                             public IFloatingBubbleProvider,
                             public IConstructionStateProvider {
public:
    static constexpr std::string_view Layer = "Constructions";
    static constexpr std::string_view SortingLayerIcon = "Encounters";
    static constexpr float UpdatePeriod = 1;

    class Factory;

    // Comes straight from the prototype, so the prototype must be set before this is called. The
    // level manager keys its producers by the same id.
    Guid Id() const { return _prototype->Id; }
    /// The defenders to fight; absent when none can be fought.
    Ref<const EncounterPrototype> GetEncounterPrototype() const;

    bool IsEncounterKilled() const;
    int TimesToCollect() const;
    bool IsTimeToProduce() const;
    bool IsFulfilled() const;
    bool IsWorking() const;
    bool CanCollectMoreResources() const;

    // Worked out from IsWorking on each call and not stored, so no second copy of the state has to
    // be kept in step.
    ConstructionState GetState() const override {
        return IsWorking() ? ConstructionState::Working : ConstructionState::Idling;
    }
    const IFloatingBubbleProvider::Config& GetFloatingBubble() const override { return _floatingBubbleConfig; }

    void SetConfig(GlobalProducerConfig config);
    // Called right after SetConfig when the player's state changes, so it works from the config
    // that was just set.
    void SyncEncounterState();
    // The map's UI passes false when it opens the defenders' pop-up for this site and true when
    // the site stops being the selected one.
    void ToggleIcon(bool active);
    void Collect();

    void OnPointerClick(PointerEventData& event) override;
    void Update() override;

protected:
    // A click on the bubble goes through TryHandleClick, so the bubble has no click rules of its
    // own here.
    bool TryHandleBubbleClick() override { return TryHandleClick(); }
    void OnDestroy() override;

private:
    void UpdateError();

    // The members below have no public setters apart from SetConfig, so the factory needs friend
    // access to fill them.
    friend class Factory;

    Ref<const GlobalProducerPrototype> _prototype;
    GlobalProducerConfig _config;
    Ref<const GlobalProducerPrototype::EncounterVariant> _currentVariant;
    std::string _icon = "default";
    Handle<Object> _defendersIcon;
    Handle<Object> _producerVisual;
    IFloatingBubbleProvider::Config _floatingBubbleConfig;
    GameController* _gameController = nullptr;
    INetworkManager* _networkManager = nullptr;
    SelectionTracker* _selectionTracker = nullptr;
    const EncounterFactoryOptions* _encounterFactoryOptions = nullptr;
    float _lastUpdateTime = 1;
    bool _isRendererInitialized = false;
};

/// Makes the producers of the world map under the scene's parent for them.
class GlobalProducer::Factory final {
public:
    Factory(Object& parent, GameController& gameController, INetworkManager& networkManager,
            SelectionTracker& selectionTracker, ObjectLevelManagerBase& levelManager,
            const EncounterFactoryOptions& encounterFactoryOptions);

    GlobalProducer& Create(Ref<const GlobalProducerPrototype> prototype, GlobalProducerConfig config);

private:
    Handle<Object> _parent;
    GameController& _gameController;
    INetworkManager& _networkManager;
    SelectionTracker& _selectionTracker;
    Handle<ObjectLevelManagerBase> _levelManager;
    const EncounterFactoryOptions& _encounterFactoryOptions;
};

} // namespace client
