/*
 * Declares the two UI parts of the world map: the row of HUD buttons, and the manager that reacts
 * to selection with a title or a modal pop-up. The template creates the buttons and binds them to
 * the handles of MapInterface, whose OnCreate then attaches the clicks. MapUIManager gets its
 * collaborators through Initialize and keeps plain pointers to them.
 */
#pragma once

#include "client/core/Namespaces.h"
#include "client/core/modal/UIManagerBase.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Element.h"
#include "rules/base/Guid.h"

namespace EVCommon {
struct EncounterPrototype;
}

namespace engine::ui {
class Button;
}

namespace client {

class GameController;
class INetworkManager;

/// The buttons over the world map: home, and the player's screens.
class MapInterface final : public Component {
public:
    // Bound by MapInterfaceTemplate, and needed by OnCreate, which subscribes to HomeButton
    // without a check.
    Handle<ui::Button> HomeButton;
    Handle<ui::Button> ArmyButton;
    Handle<ui::Button> QuestButton;
    Handle<ui::Button> PreferencesButton;

    void Initialize(GameController& gameController, INetworkManager& networkManager);

protected:
    void OnCreate() override;

private:
    // Null until Initialize. The home button's handler reads both pointers at the time of the
    // click, so they must stay valid as long as the button can be pressed.
    GameController* _gameController = nullptr;
    INetworkManager* _networkManager = nullptr;
};

ui::Element MapInterfaceTemplate(MapInterface& hud);

class ConstructionTitle;
class EncounterInterface;
class FloatingBubbleDirector;
class FloatingTextDirector;
class GlobalProducer;
class ISelectable;
class MapLevelManager;
class SelectionTracker;

/// The world map's modal stack, and the pop-up over a selected encounter. The back key does nothing here.
class MapUIManager final : public UIManagerBase {
public:
    // Both handles are tested before each later use, so a selection change still works when one of
    // the views is gone.
    Handle<client::EncounterInterface> EncounterInterface;
    Handle<client::ConstructionTitle> ConstructionTitle;

    void Initialize(GameController& gameController, SelectionTracker& selectionTracker, MapLevelManager& levelManager,
                    FloatingBubbleDirector& floatingBubbleDirector, FloatingTextDirector& floatingTextDirector,
                    client::ConstructionTitle& constructionTitle, client::EncounterInterface& encounterInterface);

    // Dereferences the stored pointer, so it may be called only after Initialize.
    FloatingBubbleDirector& FloatingBubbles() const { return *_floatingBubbleDirector; }

protected:
    void OnCreate() override;
    // Disposes the bubble director, so whoever shares it through FloatingBubbles must not count on
    // it after this manager is destroyed.
    void OnDestroy() override;

private:
    void MapSelectionChanged(ISelectable* current, ISelectable* old);
    void OpenEncounterInterface(const EncounterPrototype& prototype, Guid id, const Bounds& bounds);
    void CloseEncounterInterface();

    GameController* _gameController = nullptr;
    SelectionTracker* _selectionTracker = nullptr;
    MapLevelManager* _levelManager = nullptr;
    FloatingBubbleDirector* _floatingBubbleDirector = nullptr;
    FloatingTextDirector* _floatingTextDirector = nullptr;
};

} // namespace client
