/*
 * Runs the placing of a building in move mode: the player confirms, flips or cancels it while the
 * arrows and buttons keep to it. Selection drives the display: a selected building gets the arrows
 * as children, and collision changes from the land manager move the buttons and switch OK on or
 * off. The buttons act on whichever building is selected at that moment, so no pointer to it is
 * kept here. Turning stays local and reaches the arrows and the collision drawing through the Flip
 * event; only OK sends a request. The managers are plain pointers set by Initialize, which has to
 * come before a panel is enabled or a button is clicked.
 */
#include "client/land/move/MoveInterfacePanel.h"

#include "client/core/kit/Buttons.h"
#include "client/core/network/INetworkManager.h"
#include "client/core/scene/Layers.h"
#include "client/land/constructions/Construction.h"
#include "client/land/grid/AbstractGrid.h"
#include "client/land/level/LandLevelManager.h"
#include "client/land/selection/SelectionTracker.h"
#include "engine/assets/Assets.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/ui/controls/Button.h"
#include "protocol/messages/Requests.h"
#include "rules/config/ConstructionPrototype.h"

namespace client {

using Anchor = AbstractGrid::AnchorType;

void ConfirmMovePanel::Initialize(INetworkManager& networkManager, LandLevelManager& landLevelManager,
                                  SelectionTracker& selectionTracker) {
    _networkManager = &networkManager;
    _landLevelManager = &landLevelManager;
    _selectionTracker = &selectionTracker;
}

// Dereferences all three button handles, so the template must have bound them before this runs.
void ConfirmMovePanel::OnCreate() {
    Listen(ButtonOK->Clicked, &ConfirmMovePanel::OnOk);
    Listen(ButtonFlip->Clicked, &ConfirmMovePanel::OnFlip);
    Listen(ButtonCancel->Clicked, &ConfirmMovePanel::OnCancel);
}

// The button's interactable flag is the only place where this permission is kept; with no button
// bound the answer is no.
bool ConfirmMovePanel::IsAllowedToConfirm() const {
    return ButtonOK && ButtonOK->IsInteractable();
}

void ConfirmMovePanel::SetAllowedToConfirm(bool allowed) {
    if (ButtonOK) ButtonOK->SetInteractable(allowed);
}

// Looked up again for each action, because the selection can change between clicks. The result is
// null both when nothing is selected and when the selected object is not a Construction.
Construction* ConfirmMovePanel::Selected() const {
    return dynamic_cast<Construction*>(_selectionTracker->CurrentSelected());
}

// Does not consult IsAllowedToConfirm itself: a colliding building is held back by the button not
// being interactable.
void ConfirmMovePanel::OnOk() {
    Construction* construction = Selected();
    if (!construction) return;
    _landLevelManager->AddPendingConstruction(*construction);
    // A virtual building is asked for by its type, as a new one; any other is named by its Id and
    // only moved. Both requests carry the flip, since OnFlip sends nothing.
    if (construction->IsVirtual) {
        _networkManager->SendRequest(CreateConstructionRequest{.type = construction->Type,
                                                               .pos = construction->GridPosition(),
                                                               .IsSpecialsSpendAllowed = true,
                                                               .IsFlipX = construction->IsFlipX()});
    } else {
        _networkManager->SendRequest(ConstructionMoveRequest{.ConstructionId = construction->Id,
                                                             .Position = construction->GridPosition(),
                                                             .IsFlipX = construction->IsFlipX()});
    }
    // The request is built before this call, so it holds the position at the moment of the press.
    // The selection is cleared last, because it is what led to this building.
    construction->ApplyMove();
    _landLevelManager->SetMoveMode(false);
    _selectionTracker->Select(nullptr);
}

void ConfirmMovePanel::OnFlip() {
    Construction* construction = Selected();
    if (!construction) return;
    construction->SetFlipX(!construction->IsFlipX());
    Flip.Raise(*construction);
}

void ConfirmMovePanel::OnCancel() {
    Construction* construction = Selected();
    if (!construction) {
        // Move mode never stays without a building to confirm or cancel.
        _landLevelManager->SetMoveMode(false);
        return;
    }
    construction->CancelMove();
    _landLevelManager->SetMoveMode(false);
    // Only a building with a zero Id is taken off the land; one that has an Id stays after its
    // move is cancelled. Removal comes last, as the steps above still use the object.
    if (construction->Id.IsZero()) _landLevelManager->RemoveConstruction(*construction);
}

MoveIndicators& MoveIndicators::Make(Object& parent) {
    Object& object = parent.CreateChild("MoveIndicators");
    // The arrows stay hidden until a movable building is selected.
    object.SetActive(false);
    auto& indicators = object.Add<MoveIndicators>();
    const auto arrow = [&](const char* name, const char* sprite) -> Object& {
        Object& child = object.CreateChild(name);
        auto& renderer = child.Add<SpriteRenderer>(Assets::Current().Find<Sprite>(sprite));
        renderer.SetSortingLayer(engine::SortingLayer(layers::Bubbles));
        return child;
    };
    indicators.TopLeft = arrow("TopLeft", "Sprites/Mark/arrow_top_left");
    indicators.TopRight = arrow("TopRight", "Sprites/Mark/arrow_top_right");
    indicators.BottomLeft = arrow("BottomLeft", "Sprites/Mark/arrow_bottom_left");
    indicators.BottomRight = arrow("BottomRight", "Sprites/Mark/arrow_bottom_right");
    return indicators;
}

// Puts each arrow at the middle of one side of the footprint, which runs from the grid position
// towards smaller coordinates. For a 3 by 2 building at (10, 10), BottomLeft goes to cell (9, 10),
// BottomRight to (10, 9), TopRight to (9, 8) and TopLeft to (7, 9). Does nothing until Initialize
// has given the level manager.
void MoveIndicators::ApplyToConstruction(const Construction& construction) {
    if (!_levelManager) return;
    const Vector2i p = construction.GridPosition();
    const Vector2i size = construction.Size();
    const int w = size.x;
    const int h = size.y;
    // Halving an odd size drops the remainder, so the middle of that side falls inside a cell and
    // a side anchor is used; with an even size it falls on a grid point. In the 3 by 2 case only
    // the two arrows placed along x need the side anchor.
    const Anchor alongX = w % 2 != 0 ? Anchor::BottomLeftSide : Anchor::Default;
    const Anchor alongY = h % 2 != 0 ? Anchor::BottomRightSide : Anchor::Default;
    AbstractGrid& grid = _levelManager->Grid();
    const auto place = [&](Handle<Object>& arrow, Vector2i cell, Anchor anchor) {
        if (arrow) arrow->SetPosition(grid.GridPointToWorldPoint(cell, anchor));
    };
    // Grid points wrap as the server's do, whatever position and size it sends.
    place(BottomLeft, p - Vector2i{w / 2, 0}, alongX);
    place(BottomRight, p - Vector2i{0, h / 2}, alongY);
    place(TopRight, p - Vector2i{w / 2, h}, alongX);
    place(TopLeft, p - Vector2i{w, h / 2}, alongY);
}

void MoveInterfacePanel::Initialize(LandLevelManager& landLevelManager, SelectionTracker& selectionTracker,
                                    ConfirmMovePanel& confirmPanel) {
    _landLevelManager = &landLevelManager;
    _selectionTracker = &selectionTracker;
    ConfirmPanel = confirmPanel;
    confirmPanel.GetObject().SetActive(false);
}

MoveInterfacePanel& MoveInterfacePanel::Make(Object& parent) {
    Object& object = parent.CreateChild("MoveInterfacePanel");
    // OnEnable dereferences the managers and the confirm panel, which only Initialize sets, so the
    // object is made inactive before the component is added.
    object.SetActive(false);
    auto& panel = object.Add<MoveInterfacePanel>();
    panel.MoveIndicators = MoveIndicators::Make(object);
    return panel;
}

void MoveInterfacePanel::OnEnable() {
    ListenWhileEnabled(_landLevelManager->ConstructionCollisionChanged, &MoveInterfacePanel::OnCollisionChanged);
    ListenWhileEnabled(_selectionTracker->SelectionChanged,
                       [this](ISelectable* current, ISelectable*) { OnSelectionChanged(current); });
    ListenWhileEnabled(ConfirmPanel->Flip, &MoveInterfacePanel::OnFlip);
    // A building that the server takes away while it is moved must not take the arrows with it.
    ListenWhileEnabled(_landLevelManager->ConstructionRemoved, [this](Construction& removed) {
        // Removing some other building leaves the arrows alone; the parent tells whose they are.
        if (!MoveIndicators || MoveIndicators->GetObject().Parent() != &removed.GetObject()) return;
        Detach();
        MoveIndicators->GetObject().SetActive(false);
    });
    // A building selected before the panel was enabled raised no event here, so the current
    // selection is replayed by hand.
    OnSelectionChanged(_selectionTracker->CurrentSelected());
}

// Hides the arrows but leaves them under the building; giving them back is the separate job of
// Detach.
void MoveInterfacePanel::OnDisable() {
    if (ConfirmPanel) ConfirmPanel->GetObject().SetActive(false);
    if (MoveIndicators) MoveIndicators->GetObject().SetActive(false);
}

// When the selection is cleared or is not a building, this returns early and the arrows and
// buttons stay as they were.
void MoveInterfacePanel::OnSelectionChanged(ISelectable* current) {
    auto* construction = dynamic_cast<Construction*>(current);
    if (!construction) return;
    // A static building still receives the arrows, but they and the buttons remain hidden.
    const bool isMovable = !construction->Prototype->isStatic;
    ConfirmPanel->GetObject().SetActive(isMovable);
    // As children of the building the arrows would share its end, which is why the removal
    // listener in OnEnable takes them back.
    MoveIndicators->GetObject().SetParent(construction->GetObject());
    MoveIndicators->ApplyToConstruction(*construction);
    MoveIndicators->GetObject().SetActive(isMovable);
}

// Also the step that brings the buttons to the building's grid position; OnSelectionChanged only
// shows them.
void MoveInterfacePanel::OnCollisionChanged(Construction& construction, bool collides) {
    if (!ConfirmPanel) return;
    ConfirmPanel->GetObject().SetPosition(
        _landLevelManager->Grid().GridPointToWorldPoint(construction.GridPosition(), Anchor::Default));
    ConfirmPanel->SetAllowedToConfirm(!collides);
    if (MoveIndicators) MoveIndicators->ApplyToConstruction(construction);
}

// The arrows are placed again from the building's current size and position, and its collision is
// drawn for the turned state.
void MoveInterfacePanel::OnFlip(Construction& construction) {
    MoveIndicators->ApplyToConstruction(construction);
    _landLevelManager->DrawCollision(construction);
}

void MoveInterfacePanel::Detach() {
    if (MoveIndicators) MoveIndicators->GetObject().SetParent(GetObject());
}

ui::Element ConfirmMoveTemplate(ConfirmMovePanel& panel) {
    return ui::Row({
                       kit::IconButton(panel.ButtonCancel, "Sprites/Ui/Glyph/cross", kit::Tone::Danger)
                           .Named("ButtonCancel"),
                       kit::IconButton(panel.ButtonFlip, "Sprites/Ui/Glyph/flip").Named("ButtonFlip"),
                       kit::IconButton(panel.ButtonOK, "Sprites/Ui/Glyph/tick", kit::Tone::Primary).Named("ButtonOK"),
                   })
        .Gap(24)
        .Free(ui::Top);
}

} // namespace client
