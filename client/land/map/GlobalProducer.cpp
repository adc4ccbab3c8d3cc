/*
 * Creates the producers of the map and switches each between two looks: its defenders' icon while
 * they stand, and the producer's own visual while they are beaten. Whether they are beaten and how
 * much has been produced is not stored but worked out from the times in the config and the current
 * server time. StateChanged leads to SyncEncounterState, which picks the look, while Update polls
 * the clock and raises a bubble once there is something to collect. Tapping the bubble runs
 * Collect, which restarts the production time and sends the request.
 */
#include "client/land/map/GlobalProducer.h"

#include "client/core/assets/ResourceManager.h"
#include "client/core/network/INetworkManager.h"
#include "client/core/state/GameController.h"
#include "client/core/text/LocalizationConst.h"
#include "client/land/encounters/EncounterFactoryOptions.h"
#include "client/land/encounters/EncounterIcon.h"
#include "client/land/grid/AbstractGrid.h"
#include "client/land/level/ObjectLevelManagerBase.h"
#include "client/land/selection/SelectionTracker.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/drawing/Renderer.h"
#include "engine/drawing/Sprite.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/tasks/Scheduler.h"
#include "protocol/messages/Requests.h"
#include "rules/config/EncounterPrototype.h"
#include "rules/config/IConfigProvider.h"
#include "rules/player/Player.h"

#include <algorithm>

namespace client {

GlobalProducer::Factory::Factory(Object& parent, GameController& gameController, INetworkManager& networkManager,
                                 SelectionTracker& selectionTracker, ObjectLevelManagerBase& levelManager,
                                 const EncounterFactoryOptions& encounterFactoryOptions)
    : _parent(parent), _gameController(gameController), _networkManager(networkManager),
      _selectionTracker(selectionTracker), _levelManager(levelManager),
      _encounterFactoryOptions(encounterFactoryOptions) {}

GlobalProducer& GlobalProducer::Factory::Create(Ref<const GlobalProducerPrototype> prototype,
                                                GlobalProducerConfig config) {
    // Set up before it first runs, so that its animation follows the state from the start.
    Object& object = _parent->CreateChild(prototype->Type);
    object.SetActive(false);
    object.SetLayer(engine::Layer(Layer));
    auto& producer = object.Add<GlobalProducer>();
    producer._gameController = &_gameController;
    producer._networkManager = &_networkManager;
    producer._selectionTracker = &_selectionTracker;
    producer._encounterFactoryOptions = &_encounterFactoryOptions;
    producer._prototype = prototype;
    producer._config = config;
    producer.Placeable::SetGridPosition(prototype->Position);
    object.SetPosition(
        _levelManager->Grid().GridPointToWorldPoint(prototype->Position, AbstractGrid::AnchorType::Default));
    // The bubble has room for one icon, so a producer of several resources is represented by the
    // first key of its map.
    if (prototype->ProduceResources && !prototype->ProduceResources->resources.OrEmpty().empty()) {
        producer._icon = prototype->ProduceResources->resources.OrEmpty().begin()->first;
    }
    producer.NameTable = LocalizationConst::CollectionClient;
    producer.NameKey = prototype->Name;
    producer.StateProvider = &producer;
    producer.Listen(_gameController.ResourcesChanged, [&producer] { producer.UpdateError(); });
    producer.Listen(_gameController.ResourceLimitsChanged, [&producer] { producer.UpdateError(); });
    // Must be in place before StateChanged is raised below, because that first raise is what makes
    // the initial look and sets MainRenderer.
    producer.Listen(producer.StateChanged, [&producer] { producer.SyncEncounterState(); });
    try {
        producer.StateChanged.Raise();
    } catch (...) {
        // A producer that cannot be set up leaves nothing half made behind.
        object.Destroy();
        throw;
    }
    producer.InitRenderer(producer.MainRenderer, object);
    // Stays false until here so that the first SyncEncounterState leaves the renderer alone; it is
    // initialised once, just above. From now on SyncEncounterState does this itself for a new
    // renderer.
    producer._isRendererInitialized = true;
    producer.FloatingBubbleChanged.Raise(producer);
    object.SetActive(true);
    return producer;
}

// Null until a variant has been chosen. Beating the defenders does not clear the variant, so the
// prototype of those last standing is still returned then.
Ref<const EncounterPrototype> GlobalProducer::GetEncounterPrototype() const {
    if (!_currentVariant) return {};
    return _gameController->ConfigProvider().EncounterPrototypes().Get(_currentVariant->Type);
}

bool GlobalProducer::IsEncounterKilled() const {
    if (!_config.EncounterKilledAt) return false;
    const double since = TotalSeconds(_gameController->CurrentServerTime() - *_config.EncounterKilledAt);
    // The defenders are back at the exact respawn time: with a RespawnTime of 600, 599 seconds
    // after the kill gives true and 600 gives false.
    return since < _prototype->Defenders.RespawnTime;
}

int GlobalProducer::TimesToCollect() const {
    // Only whole hours count, as the cast drops the fraction: 3599 seconds give 0 and 5400 give 1.
    return static_cast<int>(TotalSeconds(_gameController->CurrentServerTime() - _config.StartedAt) / 3600);
}

bool GlobalProducer::IsTimeToProduce() const {
    return IsEncounterKilled() && TimesToCollect() > 0;
}

bool GlobalProducer::IsFulfilled() const {
    const auto& data = _prototype->ProduceResources;
    if (!data) return false;
    const int hours = TimesToCollect();
    for (const auto& [resource, limit] : data->limit.OrEmpty()) {
        const int* rate = data->resources ? data->resources->Find(resource) : nullptr;
        // One resource at its limit is enough to call the producer full. At a rate of 50 and a
        // limit of 200, three hours give 150 and are not enough, while four give 200 and are. The
        // product is taken in long long so that a long absence cannot overflow an int. A limit
        // with no matching rate is ignored.
        if (rate && static_cast<long long>(hours) * *rate >= limit) return true;
    }
    return false;
}

bool GlobalProducer::IsWorking() const {
    return IsEncounterKilled() && !IsFulfilled();
}

bool GlobalProducer::CanCollectMoreResources() const {
    const auto player = _gameController->Player();
    return player && _prototype->ProduceResources &&
           !player->IsLimitReachedForAllResources(_prototype->ProduceResources->resources);
}

void GlobalProducer::SetConfig(GlobalProducerConfig config) {
    // Replaces the whole config, including a StartedAt that Collect set locally; the raise then
    // brings the look in line with the new times.
    _config = config;
    StateChanged.Raise();
}

// Makes each look when it is first needed, keeps it for later, and shows only the one that fits
// the state. MainRenderer is pointed at that look, and the renderer it had on entry is remembered
// to tell at the end whether a new one needs setting up.
void GlobalProducer::SyncEncounterState() {
    const bool killed = IsEncounterKilled();
    const Renderer* const shown = MainRenderer;
    if (killed && !_producerVisual) {
        const ObjectTemplate* visual = ResourceManager::LoadGlobalProducer(_prototype->Type);
        // Types without a visual of their own share the default one. If that is missing too,
        // _producerVisual stays null and the next call tries again.
        if (!visual) visual = ResourceManager::LoadGlobalProducer("default");
        if (visual) {
            Object& look = InstantiateVisual(*visual, GetObject());
            look.SetLayerRecursively(GetObject().GetLayer());
            _producerVisual = look;
            MainRenderer = look.Get<Renderer>();
        }
    } else if (killed) {
        // Beaten again: the visual made before is what stands, and what a tap pulses.
        MainRenderer = _producerVisual->Get<Renderer>();
    } else {
        Ref<const GlobalProducerPrototype::EncounterVariant> variant;
        for (const auto& candidate : _prototype->Defenders.Variants.OrEmpty()) {
            // The first variant in config order with no unmet precondition wins, so order is
            // priority: if the first is locked and the second and third are open, the second is
            // taken.
            if (candidate && _gameController->GetUnmetPreconditions(candidate->Preconditions).OrEmpty().empty()) {
                variant = candidate;
                break;
            }
        }
        // Variants are compared by type, and an icon must exist; after a lookup that gave no
        // encounter, the next call therefore tries afresh.
        const bool isSame = _defendersIcon && variant && _currentVariant && variant->Type == _currentVariant->Type;
        if (!isSame) {
            if (_defendersIcon) _defendersIcon->Destroy();
            _defendersIcon = nullptr;
            // Defenders that nobody can fight, or none at all, give nothing to tap.
            const auto encounter =
                variant ? _gameController->ConfigProvider().EncounterPrototypes().Get(variant->Type) : nullptr;
            if (encounter) {
                EncounterIcon& icon = EncounterIcon::Create(*_encounterFactoryOptions, GetObject(),
                                                            _encounterFactoryOptions->IconScaleWorld, SortingLayerIcon);
                icon.GetObject().Name = "DefendersIcon";
                icon.LoadIcon(encounter->icon);
                _defendersIcon = icon.GetObject();
                MainRenderer = &icon.Renderer();
            }
        } else {
            // The same defenders back again: their icon stands once more.
            MainRenderer = &_defendersIcon->Require<EncounterIcon>().Renderer();
        }
        _currentVariant = variant;
    }
    // Done after the choice above, so a look made in this call and one kept from before are
    // switched alike.
    if (_producerVisual) _producerVisual->SetActive(killed);
    if (_defendersIcon) _defendersIcon->SetActive(!killed);
    // A visual made once the producer stands (its defenders beaten or changed while the map is shown) needs what the
    // first one got at set-up: its layers, its clips and the select pulse, or it is drawn and played as made.
    if (_isRendererInitialized && MainRenderer != shown) InitRenderer(MainRenderer, GetObject());
}

void GlobalProducer::ToggleIcon(bool active) {
    // Acts on whichever look MainRenderer points at now, be it the defenders' icon or the
    // producer's visual.
    if (MainRenderer) MainRenderer->GetObject().SetActive(active);
}

void GlobalProducer::Update() {
    _lastUpdateTime += Scheduler::Current().UnscaledDeltaTime();
    if (_lastUpdateTime < UpdatePeriod) return;
    // Reset to zero, not reduced by the period, so the time beyond it is dropped and checks are at
    // least UpdatePeriod apart.
    _lastUpdateTime = 0;
    // A bubble that is already up is left alone here; its error mark is kept current by
    // UpdateError when resources or their limits change.
    if (!IsTimeToProduce() || _floatingBubbleConfig.IsActive) return;
    _floatingBubbleConfig.Icon = ResourceManager::LocateResourceIcon(_icon);
    _floatingBubbleConfig.OnClick = [this] { Collect(); };
    _floatingBubbleConfig.IsError = !CanCollectMoreResources();
    _floatingBubbleConfig.IsActive = true;
    FloatingBubbleChanged.Raise(*this);
}

void GlobalProducer::UpdateError() {
    if (!_floatingBubbleConfig.IsActive) return;
    _floatingBubbleConfig.IsError = !CanCollectMoreResources();
    FloatingBubbleChanged.Raise(*this);
}

void GlobalProducer::Collect() {
    // With no room for the resources a tap sends nothing, and the bubble stays until UpdateError
    // clears the mark.
    if (_floatingBubbleConfig.IsError) return;
    // Set locally without waiting for the server: TimesToCollect falls to 0 at once, so the next
    // Update does not bring the bubble straight back.
    _config.StartedAt = _gameController->CurrentServerTime();
    _networkManager->SendRequest(GlobalProducerCollectRequest{.ProducerId = _prototype->Id});
    _floatingBubbleConfig.IsActive = false;
    FloatingBubbleChanged.Raise(*this);
}

void GlobalProducer::OnDestroy() {
    // Keeps the tracker from holding on to a producer that is going away.
    if (_selectionTracker) _selectionTracker->Deselect(this);
}

void GlobalProducer::OnPointerClick(PointerEventData& event) {
    // The bubble gets the tap first. If it takes it, the event is marked used and the producer is
    // not selected, so collecting does not also select; a tap already used elsewhere does not
    // select either.
    if (TryHandleBubbleClick()) event.IsUsed = true;
    if (!event.IsUsed && _selectionTracker) _selectionTracker->Select(this);
}

} // namespace client
