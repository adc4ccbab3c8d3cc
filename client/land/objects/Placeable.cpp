/*
 * Gives placed buildings their drawing layer, their bounds and their animations. InitRenderer
 * finds or adds the clip players on the renderer's object; from then on the state provider picks
 * the main clip, while selecting plays a pulse on a separate player. State changes are heard only
 * while the object is enabled.
 */
#include "client/land/objects/Placeable.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/clips/ClipPlayer.h"
#include "engine/clips/TransformClipPlayer.h"
#include "engine/drawing/MeshRenderer.h"
#include "engine/drawing/Renderer.h"
#include "engine/physics/Collider.h"

#include <stdexcept>

namespace client {

Object& InstantiateVisual(const ObjectTemplate& visual, Object& parent) {
    return visual.Instantiate(parent);
}

void BaseSelectableObject::InitRenderer(Renderer* mainRenderer, Object& owner) {
    if (!mainRenderer) return;
    mainRenderer->SetSortingLayer(engine::SortingLayer(SortingLayer));
    mainRenderer->GetObject().SetLayer(owner.GetLayer());
}

void BaseStatefulConstruction::InitRenderer(Renderer* mainRenderer, Object& owner) {
    BaseSelectableObject::InitRenderer(mainRenderer, owner);
    if (mainRenderer) InitAnimation(*mainRenderer);
}

// The main player stays unset when the object has no ClipPlayer, and state changes then animate
// nothing. The pulse player is added if absent, so a repeated call reuses it.
void BaseStatefulConstruction::InitAnimation(Renderer& mainRenderer) {
    Object& object = mainRenderer.GetObject();
    if (auto* clip = object.Get<ClipPlayer>()) _mainAnimation = *clip;

    auto& player = object.GetOrAdd<TransformClipPlayer>();
    _selectAnimation = player;
    const bool isMesh = dynamic_cast<MeshRenderer*>(&mainRenderer) != nullptr;
    if (const auto* pulse =
            Assets::Current().Load<TransformClip>(isMesh ? "Animation/pulse_mesh" : "Animation/pulse")) {
        player.AddClip(std::string(SelectAnimationClipName), *pulse);
    }
}

void BaseStatefulConstruction::OnSelect() {
    BaseSelectableObject::OnSelect();
    if (_selectAnimation) _selectAnimation->Play(SelectAnimationClipName);
}

void BaseStatefulConstruction::OnDeselect() {
    BaseSelectableObject::OnDeselect();
    if (_selectAnimation) _selectAnimation->StopAndRewind();
}

Bounds BaseStatefulConstruction::GetBounds() const {
    std::optional<Bounds> bounds;
    GetObject().ForEachInChildren<Collider>([&](const Collider& collider) {
        if (!collider.IsEnabled()) return;
        const Bounds box = collider.GetBounds();
        // A box gathered so far with a diagonal under 0.00001 is replaced, not joined, so an empty
        // collider cannot stretch the result towards its own position.
        const bool isEmpty = !bounds || glm::dot(bounds->Size(), bounds->Size()) < 1e-10f;
        bounds = isEmpty ? box : bounds->Union(box);
    });
    if (!bounds) {
        const Vec2 position = GetObject().Position();
        return {position, position};
    }
    return *bounds;
}

void BaseStatefulConstruction::SetAnimationForState(ConstructionState state) {
    if (!_mainAnimation) return;
    switch (state) {
    case ConstructionState::Idling: _mainAnimation->Play(AnimationIdle); return;
    case ConstructionState::Working:
        // A false result from Play means the work clip did not run, so the building idles instead.
        if (!_mainAnimation->Play(AnimationWork)) _mainAnimation->Play(AnimationIdle);
        return;
    case ConstructionState::Stopped:
    case ConstructionState::Upgrading: _mainAnimation->StopAt(AnimationIdle); return;
    }
    // Each named state returns above, so only a number outside the enum gets here.
    throw std::out_of_range("value");
}

void BaseStatefulConstruction::UpdateAnimationState() {
    if (StateProvider) SetAnimationForState(StateProvider->GetState());
}

void BaseStatefulConstruction::OnEnable() {
    // Changes raised while the object was disabled were missed, since OnDisable drops the
    // subscription; the state is therefore read afresh.
    UpdateAnimationState();
    if (StateProvider) _stateSubscription = StateProvider->StateChanged.Subscribe([this] { UpdateAnimationState(); });
}

void BaseStatefulConstruction::OnDisable() {
    _stateSubscription.Reset();
}

} // namespace client
