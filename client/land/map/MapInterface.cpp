#include "client/land/map/MapInterface.h"

#include "client/core/kit/Buttons.h"
#include "client/core/kit/Surfaces.h"
#include "client/core/modal/IPlayerScreens.h"
#include "client/core/network/INetworkManager.h"
#include "client/core/state/GameController.h"
#include "client/land/encounters/Encounter.h"
#include "client/land/encounters/EncounterInterface.h"
#include "client/land/selection/SelectionTracker.h"
#include "engine/ui/controls/Button.h"
#include "protocol/messages/Requests.h"
#include "rules/player/Player.h"

namespace client {

void MapInterface::Initialize(GameController& gameController, INetworkManager& networkManager) {
    _gameController = &gameController;
    _networkManager = &networkManager;
}

IPlayerScreens* MapInterface::PlayerScreens() const {
    return GetContainer().TryResolve<IPlayerScreens>();
}

void MapInterface::OnCreate() {
    Listen(HomeButton->Clicked, [this] {
        HomeButton->SetInteractable(false);
        _networkManager->SendRequest(LandRequest{.Id = _gameController->Player()->Id});
    });
    Listen(ArmyButton->Clicked, [this] {
        if (auto* screens = PlayerScreens()) screens->OpenArmyInterface();
    });
    Listen(QuestButton->Clicked, [this] {
        if (auto* screens = PlayerScreens()) screens->OpenQuestsInterface();
    });
    Listen(PreferencesButton->Clicked, [this] {
        if (auto* screens = PlayerScreens()) screens->OpenPreferencesInterface();
    });
}

void MapUIManager::OnCreate() {
    UIManagerBase::OnCreate();
    Listen(_selectionTracker->SelectionChanged, &MapUIManager::MapSelectionChanged);
}

void MapUIManager::MapSelectionChanged(ISelectable* current, ISelectable* old) {
    if (auto* encounter = dynamic_cast<Encounter*>(old)) {
        encounter->ToggleIcon(true);
        if (EncounterInterface && IsModalOpen(EncounterInterface->GetObject()))
            CloseModal(EncounterInterface->GetObject());
    }
    if (auto* encounter = dynamic_cast<Encounter*>(current); encounter && encounter->Prototype && EncounterInterface) {
        encounter->ToggleIcon(false);
        const Bounds bounds = encounter->GetBounds();
        EncounterInterface->Load(*encounter->Prototype, encounter->Id, Vec3(bounds.Center().x, bounds.Max.y, 1));
        OpenModal(EncounterInterface->GetObject());
    }
}

ui::Element MapInterfaceTemplate(MapInterface& hud) {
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
