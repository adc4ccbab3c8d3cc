/*
 * Couples the modal stack of the base class to the land scene. Initialize supplies the scene's
 * objects before the lifecycle methods run. From then on the private handlers react to the events
 * of those objects, and use the public methods to open, close and toggle screens, layers and
 * upgrade bars.
 */
#pragma once

#include "client/core/modal/IPlayerScreens.h"
#include "client/core/modal/UIManagerBase.h"
#include "client/land/aspects/UpgradingBar.h"
#include "engine/injection/Arguments.h"
#include "engine/input/Handlers.h"
#include "engine/tasks/Task.h"
#include "rules/base/Collections.h"
#include "rules/base/Guid.h"
#include "rules/grid/Vector2i.h"

#include <string_view>

namespace engine {
class Camera;
struct Sprite;
} // namespace engine

namespace client {

class Construction;
class ConstructionInterfacePanel;
class ConstructionTitle;
class MoveInterfacePanel;
class Encounter;
class EncounterInterface;
class FloatingBubbleDirector;
class Upgradable;
class FloatingTextDirector;
class GameController;
class ISelectable;
class LandInterfacePanel;
class LandLevelManager;
class Renderer2DRaycaster;
class SelectionTracker;

/// The land's modal stack, and what ties the land to its screens: the selection, move mode, collected amounts and
/// the back key.
class UIManager final : public UIManagerBase, public ICancelHandler {
public:
    void Initialize(GameController& gameController, engine::Camera& camera, Renderer2DRaycaster& raycaster,
                    LandLevelManager& landLevelManager, SelectionTracker& selectionTracker,
                    FloatingTextDirector& floatingTextDirector, FloatingBubbleDirector& floatingBubbleDirector,
                    UpgradingBar::Pool& upgradingBarPool, client::ConstructionTitle& constructionTitle,
                    client::EncounterInterface& encounterInterface, client::MoveInterfacePanel& moveInterface,
                    Lazy<IUnitInterfacePanel> unitInterfacePanel);

    // Initialize sets neither this handle nor the one below it. The code that uses them tests for
    // an empty handle first, so a scene may do without them.
    Handle<LandInterfacePanel> LandInterface;
    Handle<client::ConstructionInterfacePanel> ConstructionInterfacePanel;
    /// The unit details screen, made when first opened.
    Lazy<IUnitInterfacePanel> UnitInterfacePanel;
    Handle<client::ConstructionTitle> ConstructionTitle;
    Handle<client::MoveInterfacePanel> MoveInterfacePanel;
    Handle<client::EncounterInterface> EncounterInterface;

    /// Shows the unit on top of the stack, with its actions allowed.
    void OpenUnitInterfacePanel(const UnitFullInformation& unit, bool isPlayerControllable);
    // Does nothing for an encounter without a prototype.
    void OpenEncounterInterface(Encounter& encounter);
    // May be called when the panel is not open, and leaves it inactive.
    void CloseEncounterInterface();

    /// Once the land has loaded.
    void OpenLandInterface();
    // Passing false also closes the open screens, and passing true later does not reopen them.
    void ToggleMainInterface(bool value);

    // Collected amounts pass the building's grid position as the emitter and the top centre of its
    // bounds as the position.
    void ShowFloatingText(Vector2i emitter, Vec3 position, std::string_view text, const Sprite* sprite);
    void ToggleCameraLayer(std::string_view layerName, bool value);
    void ToggleEventLayer(std::string_view layerName, bool value);

    /// The back key: the top screen, then the selection, then the question whether to leave.
    void OnCancel() override;

    // The panel opens only for true together with a construction; any other pair just closes it.
    void ToggleConstructionContextInterface(bool value, Construction* construction);
    bool IsInMoveMode() const;

    // Accepts null, and makes no second bar for an upgrade that has one.
    void InstantiateUpgradeBar(Upgradable* upgradable);
    void RemoveUpgradeBar(Upgradable* upgradable);

    // Valid only after Initialize, as it dereferences the stored pointer.
    FloatingBubbleDirector& FloatingBubbles() const { return *_floatingBubbleDirector; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Task<> AskUserExit();
    void LandSelectionChanged(ISelectable* current, ISelectable* old);
    void OnMoveModeChanged(bool isMoveModeActive);
    // Null means that the construction was deselected.
    void OnConstructionSelected(Construction* construction);
    void OnConstructionAdded(Construction& construction);
    void OnConstructionRemoved(Construction& construction);
    void OnUpgradeConfigChanged(Construction& construction, Upgradable* upgradable);
    void GameControllerOnLandCompositionItemResourcesCollected(Guid constructionId, const Amounts& resources,
                                                               const Amounts& units);

    // This and the other plain pointers below are borrowed from the caller of Initialize, null
    // until then and not freed here.
    GameController* _gameController = nullptr;
    // A handle is tested before use, so without a camera or a raycaster the matching layer toggle
    // does nothing.
    Handle<engine::Camera> _camera;
    Handle<Renderer2DRaycaster> _raycaster;
    LandLevelManager* _landLevelManager = nullptr;
    SelectionTracker* _selectionTracker = nullptr;
    FloatingTextDirector* _floatingTextDirector = nullptr;
    FloatingBubbleDirector* _floatingBubbleDirector = nullptr;
    UpgradingBar::Pool* _upgradingBarPool = nullptr;
};

} // namespace client
