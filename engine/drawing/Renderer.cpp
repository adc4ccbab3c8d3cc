/*
 * Works out where, when and in which colour a renderer is drawn, for Graphics to cull, sort and
 * submit it. Culling and drawing share DrawnTransform, so an effect that moves a renderer also
 * moves the area it is tested by.
 */
#include "engine/drawing/Renderer.h"

#include "engine/drawing/Camera.h"
#include "engine/drawing/Graphics.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace engine {

Bounds Renderer::GetBounds() const {
    return GetObject().LocalToWorld() * LocalBounds();
}

DrawOrder Renderer::GetDrawOrder() const {
    const Renderer& leader = Leader();
    DrawOrder order{.Outer = leader.GetPlace()};
    // The leader keeps offset and serial 0, so a follower with order -1 lies beneath it and one
    // with order 0 on top.
    if (&leader != this) {
        order.Offset = SortingOrder();
        order.Serial = GetPlace().Serial;
    }
    if (const SortingGroup* group = Graphics::Current().OutermostGroup(leader.GetObject())) {
        // The group's place becomes the outer one, and the leader's drops to the place within the
        // group.
        order.WithinGroup = std::exchange(order.Outer, group->GetPlace());
    }
    return order;
}

bool Renderer::IsVisible() const {
    const auto sees = [this](const Camera* camera) { return IsSeen(camera->CullingMask, camera->VisibleArea()); };
    return IsActiveAndEnabled() && std::ranges::any_of(Graphics::Current()._cameras, sees);
}

const Event<bool>& Renderer::VisibilityChanged() {
    // The flag keeps a renderer from being listed twice, however often this is called.
    if (!std::exchange(_isWatched, true)) Graphics::Current()._watched.emplace_back(*this);
    return _visibilityChanged;
}

void Renderer::OnEnable() {
    Graphics::Current()._renderers.Add(*this);
}

void Renderer::OnDisable() {
    Graphics::Current()._renderers.Remove(*this);
}

const Renderer& Renderer::Leader() const {
    // Only one step is taken: a leader's own leader is not followed.
    const Renderer* leader = _leader.Get();
    return leader ? *leader : *this;
}

bool Renderer::IsSeen(LayerMask layers, const Rect& area) const {
    return layers.Contains(Leader().GetObject().GetLayer()) && area.Overlaps(DrawnTransform() * LocalReach());
}

Affine Renderer::DrawnTransform() const {
    const Affine& own = GetObject().LocalToWorld();
    const Renderer& leader = Leader();
    if (!leader._effect) return own;

    const Affine& leaders = leader.GetObject().LocalToWorld();
    const Affine affected = leaders * leader._effect->Transform;
    // Read from the right: into the world, into the leader's space, then through the effect and
    // back out. With the leader at x 10, a point at 12 under a doubling effect goes to 2, 4 and
    // then 14.
    return &leader == this ? affected : affected * leaders.Inverse() * own;
}

void Renderer::Submit(DrawList& list) {
    const Renderer& leader = Leader();
    Color tint = &leader == this ? Tint : Tint * leader.Tint;
    if (leader._effect) tint = tint * leader._effect->Tint;
    Draw(list, DrawnTransform(), tint);
}

} // namespace engine
