/*
 * Wires the world map's buttons to requests and screens, and turns selection changes into pop-ups,
 * titles and floating texts. MapInterface sends the request for the player's own land and opens
 * the player screens. MapUIManager listens to the level manager for new producers, to the game
 * controller for collected resources and to the selection tracker for what is selected. Its
 * selection handler first undoes what the old selection showed and then shows what the new one
 * needs. Both Initialize methods must run before OnCreate, which dereferences the pointers they
 * store.
 */
#include "client/land/map/MapInterface.h"

#include "client/core/assets/ResourceManager.h"
#include "client/core/floating/FloatingTextDirector.h"
#include "client/core/geometry/Geometry.h"
#include "client/core/kit/Buttons.h"
#include "client/core/kit/Surfaces.h"
#include "client/core/modal/IPlayerScreens.h"
#include "client/core/network/INetworkManager.h"
#include "client/core/state/GameController.h"
#include "client/land/bubbles/FloatingBubbleView.h"
#include "client/land/encounters/Encounter.h"
#include "client/land/encounters/EncounterInterface.h"
#include "client/land/hud/HudButtons.h"
#include "client/land/map/GlobalProducer.h"
#include "client/land/map/MapLevelManager.h"
#include "client/land/move/ConstructionTitle.h"
#include "client/land/selection/SelectionTracker.h"
#include "engine/ui/controls/Button.h"
#include "protocol/messages/Requests.h"
#include "rules/player/Player.h"

#include <fmt/format.h>

namespace client {

void MapInterface::Initialize(GameController& gameController, INetworkManager& networkManager) {
    _gameController = &gameController;
    _networkManager = &networkManager;
}

void MapInterface::OnCreate() {
    // The button goes off before the request is sent, so a second click cannot send another one
    // while the first is under way.
    Listen(HomeButton->Clicked, [this] {
        HomeButton->SetInteractable(false);
        _networkManager->SendRequest(LandRequest{.Id = _gameController->Player()->Id});
    });
    // The click handler above never turns the button back on, so the button is handed to this
    // helper together with the network manager.
    ReopensWhenNothingFollows(*this, *_networkManager, HomeButton);
    OpensPlayerScreen(*this, ArmyButton, &IPlayerScreens::OpenArmyInterface);
    OpensPlayerScreen(*this, QuestButton, &IPlayerScreens::OpenQuestsInterface);
    OpensPlayerScreen(*this, PreferencesButton, &IPlayerScreens::OpenPreferencesInterface);
}

void MapUIManager::Initialize(GameController& gameController, SelectionTracker& selectionTracker,
                              MapLevelManager& levelManager, FloatingBubbleDirector& floatingBubbleDirector,
                              FloatingTextDirector& floatingTextDirector, client::ConstructionTitle& constructionTitle,
                              client::EncounterInterface& encounterInterface) {
    _gameController = &gameController;
    _selectionTracker = &selectionTracker;
    _levelManager = &levelManager;
    _floatingBubbleDirector = &floatingBubbleDirector;
    _floatingTextDirector = &floatingTextDirector;
    // The member and its type share a name, which is why the parameter type is written with its
    // namespace.
    ConstructionTitle = constructionTitle;
    EncounterInterface = encounterInterface;
    // Both views start hidden; MapSelectionChanged brings them up when something is selected.
    encounterInterface.GetObject().SetActive(false);
    constructionTitle.Hide();
}

void MapUIManager::OnCreate() {
    UIManagerBase::OnCreate();
    // The level manager raises this event while it loads the map from its OnStart, so the
    // subscription must be in place by then or a producer gets no bubble.
    Listen(_levelManager->GlobalProducerAdded,
           [this](GlobalProducer& producer) { _floatingBubbleDirector->Register(producer, &producer); });
    Listen(_gameController->GlobalProducerResourcesCollected, [this](Guid id, const Amounts& resources) {
        const auto* found = _levelManager->GlobalProducers.Find(id);
        // Nothing is shown for an id without a producer on this map, for a handle whose producer
        // is gone, or for absent amounts.
        if (!found || !*found || !resources) return;
        const Vec3 position = BoundsExtensions::GetTopCenterPoint((*found)->GetBounds());
        // Each resource gets a text of its own from the same point above the producer, so two
        // entries of 25 and 10 give "+25" and "+10", each with its icon.
        for (const auto& [resource, amount] : *resources) {
            _floatingTextDirector->ShowFloatingText((*found)->GridPosition(), position, fmt::format("+{}", amount),
                                                    ResourceManager::LoadResourceIcon(resource));
        }
    });
    Listen(_selectionTracker->SelectionChanged, &MapUIManager::MapSelectionChanged);
}

void MapUIManager::OnDestroy() {
    _floatingBubbleDirector->Dispose();
}

void MapUIManager::OpenEncounterInterface(const EncounterPrototype& prototype, Guid id, const Bounds& bounds) {
    if (!EncounterInterface) return;
    // The view is filled before it is opened as a modal, so it comes up with the selected
    // encounter's content and position.
    EncounterInterface->Load(prototype, id, BoundsExtensions::GetTopCenterPoint(bounds));
    OpenModal(EncounterInterface->GetObject());
}

void MapUIManager::CloseEncounterInterface() {
    // The selection handler calls this for every producer or encounter that loses the selection,
    // including those that showed only a title, so it must do nothing when the pop-up is not open.
    if (EncounterInterface && IsModalOpen(EncounterInterface->GetObject())) CloseModal(EncounterInterface->GetObject());
}

// Either argument may be null, since a cast of null gives null and no branch is taken. The old
// selection is cleared first because both share one pop-up and one title: going from producer A to
// B closes A's view and then loads B's, and the reverse order would hide what B had just opened.
void MapUIManager::MapSelectionChanged(ISelectable* current, ISelectable* old) {
    // GlobalProducer also derives from BaseStatefulConstruction, so it has to be tested before it;
    // the general branch would otherwise take producers and leave their icon off.
    if (auto* producer = dynamic_cast<GlobalProducer*>(old)) {
        producer->ToggleIcon(true);
        CloseEncounterInterface();
        if (ConstructionTitle) ConstructionTitle->Hide();
    } else if (auto* encounter = dynamic_cast<Encounter*>(old)) {
        encounter->ToggleIcon(true);
        CloseEncounterInterface();
    } else if (dynamic_cast<BaseStatefulConstruction*>(old) && ConstructionTitle) {
        ConstructionTitle->Hide();
    }
    if (auto* producer = dynamic_cast<GlobalProducer*>(current)) {
        // A producer with beaten defenders is treated like a building and gets the title. One that
        // is still guarded gets the pop-up, and if it has no encounter to offer, nothing opens and
        // its icon stays on.
        if (producer->IsEncounterKilled()) {
            if (ConstructionTitle) ConstructionTitle->LoadData(*producer);
        } else if (const auto defenders = producer->GetEncounterPrototype()) {
            producer->ToggleIcon(false);
            OpenEncounterInterface(*defenders, producer->Id(), producer->GetBounds());
        }
    } else if (auto* building = dynamic_cast<BaseStatefulConstruction*>(current)) {
        if (ConstructionTitle) ConstructionTitle->LoadData(*building);
    } else if (auto* encounter = dynamic_cast<Encounter*>(current); encounter && encounter->Prototype) {
        encounter->ToggleIcon(false);
        OpenEncounterInterface(*encounter->Prototype, encounter->Id, encounter->GetBounds());
    }
}

ui::Element MapInterfaceTemplate(MapInterface& hud) {
    // Builds a captioned button and binds it to its handle, so "quests" becomes the sprite path
    // "Sprites/Icon/quests". The preferences button has no caption and is therefore made directly.
    const auto button = [](Handle<ui::Button>& slot, const char* name, const char* icon, const char* caption) {
        return kit::HudButton(slot, std::string("Sprites/Icon/") + icon, caption).Named(name);
    };
    return kit::Hud({
        kit::HudButton(hud.PreferencesButton, "Sprites/Icon/settings").Named("PreferencesButton").At(ui::TopLeft),
        ui::Row({
                    button(hud.QuestButton, "QuestButton", "quests", "ui.hud.quests"),
                    button(hud.ArmyButton, "ArmyButton", "army", "ui.hud.army"),
                    button(hud.HomeButton, "HomeButton", "home", "ui.hud.home"),
                })
            .At(ui::BottomRight),
    });
}

} // namespace client
