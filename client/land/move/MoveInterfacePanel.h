#pragma once

#include "client/core/Namespaces.h"
#include "engine/scene/Component.h"
#include "engine/ui/Element.h"

namespace engine::ui {
class Button;
}

namespace client {

class Construction;
class INetworkManager;
class ISelectable;
class LandLevelManager;
class ObjectLevelManagerBase;
class SelectionTracker;

/// OK, flip and cancel, beside the building being placed.
class ConfirmMovePanel final : public Component {
public:
    Handle<ui::Button> ButtonOK;
    Handle<ui::Button> ButtonFlip;
    Handle<ui::Button> ButtonCancel;

    void Initialize(INetworkManager& networkManager, LandLevelManager& landLevelManager,
                    SelectionTracker& selectionTracker);

    bool IsAllowedToConfirm() const;
    void SetAllowedToConfirm(bool allowed);

    /// The building has turned; nothing is sent.
    Event<Construction&> Flip;

    void OnOk();
    void OnFlip();
    /// Also what the back key does in move mode.
    void OnCancel();

protected:
    void OnCreate() override;

private:
    Construction* Selected() const;

    INetworkManager* _networkManager = nullptr;
    LandLevelManager* _landLevelManager = nullptr;
    SelectionTracker* _selectionTracker = nullptr;
};

/// The four arrows at the sides of the building being placed.
class MoveIndicators final : public Component {
public:
    Handle<Object> TopLeft, TopRight, BottomLeft, BottomRight;

    void Initialize(ObjectLevelManagerBase& levelManager) { _levelManager = &levelManager; }

    /// A set of arrows, hidden, under the parent.
    static MoveIndicators& Make(Object& parent);

    void ApplyToConstruction(const Construction& construction);

private:
    ObjectLevelManagerBase* _levelManager = nullptr;
};

/// What move mode shows: it ties the confirm panel and the arrows to the building being placed.
class MoveInterfacePanel final : public Component {
public:
    Handle<client::MoveIndicators> MoveIndicators;
    Handle<ConfirmMovePanel> ConfirmPanel;

    void Initialize(LandLevelManager& landLevelManager, SelectionTracker& selectionTracker,
                    ConfirmMovePanel& confirmPanel);

    /// The overlay with its arrows, which stand in the world beside the building while it moves.
    static MoveInterfacePanel& Make(Object& parent);

    /// Takes the arrows back from the building.
    void Detach();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSelectionChanged(ISelectable* current);
    void OnCollisionChanged(Construction& construction, bool collides);
    void OnFlip(Construction& construction);

    LandLevelManager* _landLevelManager = nullptr;
    SelectionTracker* _selectionTracker = nullptr;
};

ui::Element ConfirmMoveTemplate(ConfirmMovePanel& panel);

} // namespace client
