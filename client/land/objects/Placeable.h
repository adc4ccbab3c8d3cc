#pragma once

#include "client/core/Namespaces.h"
#include "client/land/objects/ConstructionState.h"
#include "client/land/selection/ISelectable.h"
#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"
#include "rules/grid/Vector2i.h"

#include <string>

namespace engine {
class ClipPlayer;
class Renderer;
class TransformClipPlayer;
struct ObjectTemplate;
} // namespace engine

namespace client {

/// Anything that stands on a cell of the land or the map.
class Placeable : public Component {
public:
    /// Setting it does not move the object; those that move do so themselves.
    virtual Vector2i GridPosition() const { return _gridPosition; }
    virtual void SetGridPosition(Vector2i position) { _gridPosition = position; }

protected:
    Vector2i _gridPosition;
};

/// A copy of an object's look under its object, keeping the template's local placement.
Object& InstantiateVisual(const ObjectTemplate& visual, Object& parent);

/// A placed object that a tap selects.
class BaseSelectableObject : public Placeable, public ISelectable, public IPointerClickHandler {
public:
    static constexpr std::string_view SortingLayer = "Constructions";

    bool IsSelected = false;

    bool CanBeSelected() const override { return true; }
    void OnSelect() override { IsSelected = true; }
    void OnDeselect() override { IsSelected = false; }

    /// Draws the look among the constructions, on the object's own layer.
    virtual void InitRenderer(Renderer* mainRenderer, Object& owner);
};

/// A building whose animation follows its state, which can carry a bubble and has a name.
class BaseStatefulConstruction : public BaseSelectableObject, public IBoundsProvider {
public:
    static constexpr std::string_view AnimationIdle = "idle";
    static constexpr std::string_view AnimationWork = "work";
    static constexpr std::string_view SelectAnimationClipName = "pulse";

    Renderer* MainRenderer = nullptr;
    /// Required before the object is first shown.
    IConstructionStateProvider* StateProvider = nullptr;

    /// The table and the key of the name.
    std::string NameTable;
    std::string NameKey;

    void InitRenderer(Renderer* mainRenderer, Object& owner) override;
    void OnSelect() override;
    void OnDeselect() override;

    /// The union of its colliders, or its position when it has none.
    Bounds GetBounds() const override;

    void SetAnimationForState(ConstructionState state);
    void UpdateAnimationState();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { UpdateAnimationState(); }

    /// What a derived click adds when the click was not used by the bubble; the base does nothing.
    virtual bool TryHandleBubbleClick() { return false; }

    Handle<ClipPlayer> _mainAnimation;
    Handle<TransformClipPlayer> _selectAnimation;

private:
    void InitAnimation(Renderer& mainRenderer);

    Subscription _stateSubscription;
};

} // namespace client
