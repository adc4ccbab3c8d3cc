#pragma once

#include "client/core/Namespaces.h"
#include "client/core/modal/UIManagerBase.h"
#include "engine/scene/Component.h"
#include "engine/ui/Element.h"

namespace engine::ui {
class Button;
}

namespace client {

class GameController;
class INetworkManager;
class IPlayerScreens;

/// The buttons over the world map: home, and the player's screens.
class MapInterface final : public Component {
public:
    Handle<ui::Button> HomeButton;
    Handle<ui::Button> ArmyButton;
    Handle<ui::Button> QuestButton;
    Handle<ui::Button> PreferencesButton;

    void Initialize(GameController& gameController, INetworkManager& networkManager);

protected:
    void OnCreate() override;

private:
    IPlayerScreens* PlayerScreens() const;

    GameController* _gameController = nullptr;
    INetworkManager* _networkManager = nullptr;
};

ui::Element MapInterfaceTemplate(MapInterface& hud);

class EncounterInterface;
class ISelectable;
class SelectionTracker;

/// The world map's modal stack, and the pop-up over a selected encounter. The back key does nothing here.
class MapUIManager final : public UIManagerBase {
public:
    Handle<client::EncounterInterface> EncounterInterface;

    void Initialize(SelectionTracker& selectionTracker) { _selectionTracker = &selectionTracker; }

protected:
    void OnCreate() override;

private:
    void MapSelectionChanged(ISelectable* current, ISelectable* old);

    SelectionTracker* _selectionTracker = nullptr;
};

} // namespace client
