/*
 * Turns the registered cameras and renderers into one draw list per frame. BuildFrame orders the
 * cameras by depth, gives each one with a target its own pass, then draws the rest into a single
 * screen pass; DrawView culls, sorts and submits the renderers for one camera. The queue and the
 * list are members that are refilled, so a returned list is overwritten by the next BuildFrame.
 */
#include "engine/drawing/Graphics.h"

#include "engine/base/Failure.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace engine {

void Graphics::SetScreenSize(Vec2 size) {
    size = glm::max(size, Vec2(1));
    // The new size is stored before the event is raised, so handlers already read it; setting an
    // equal size raises nothing.
    if (std::exchange(_screenSize, size) != size) RunGuarded([this] { ScreenResized.Raise(); });
}

void Graphics::UpdateVisibility() {
    std::erase_if(_watched, [](const Handle<Renderer>& renderer) { return !renderer; });

    // A handler may watch further renderers, which grows the list.
    for (std::size_t i = 0; i < _watched.size(); ++i) { // NOLINT(modernize-loop-convert)
        Renderer* renderer = _watched[i].Get();
        // A handler run earlier in this loop may have destroyed this renderer, so its handle is
        // checked again.
        if (!renderer || renderer->IsVisible() == renderer->_wasVisible) continue;

        renderer->_wasVisible = !renderer->_wasVisible;
        RunGuarded([renderer] { renderer->_visibilityChanged.Raise(renderer->_wasVisible); });
    }
}

const DrawList& Graphics::BuildFrame() {
    // An insertion sort, as it is stable and takes no memory.
    for (auto camera = _cameras.begin(); camera != _cameras.end(); ++camera) {
        // With depths 0, 2, 1 the last camera is rotated in front of the 2; equal depths keep
        // their order.
        std::rotate(std::ranges::upper_bound(_cameras.begin(), camera, (*camera)->Depth, {}, &Camera::Depth), camera,
                    camera + 1);
    }

    _list.Clear();
    for (const Camera* camera : _cameras) {
        if (!camera->Target) continue;

        _list.BeginPass(camera->Target.get(), camera->PixelArea().Size(), camera->Background);
        DrawView(*camera);
    }

    // Clearing is far cheaper than filling, and the main camera usually covers the screen.
    const Camera* main = Camera::Main();
    const bool isCleared = main && main->PixelArea() == Rect{{0, 0}, _screenSize};
    _list.BeginPass(nullptr, _screenSize, isCleared ? main->Background : Color{0, 0, 0, 1});
    for (const Camera* camera : _cameras) {
        if (camera->Target) continue;

        if (camera != main || !isCleared) _list.AddRect(camera->PixelArea(), {}, camera->Background);
        DrawView(*camera);
    }

    RunGuarded([this] { DrawingOverlays.Raise(_list); });
    return _list;
}

const SortingGroup* Graphics::OutermostGroup(const Object& object) const {
    if (_groups.empty()) return nullptr;

    const SortingGroup* outermost = nullptr;
    // The walk goes on to the root, so the last group found is the outermost.
    for (const Object* above = &object; above; above = above->Parent()) {
        if (const auto group = _groups.find(above); group != _groups.end()) outermost = group->second;
    }
    return outermost;
}

void Graphics::DrawView(const Camera& camera) {
    const Rect area = camera.VisibleArea();
    _queue.clear();
    for (Renderer* renderer : _renderers) {
        if (renderer->IsSeen(camera.CullingMask, area)) _queue.push_back({renderer->GetDrawOrder(), renderer});
    }
    std::ranges::sort(_queue, {}, &Queued::Order);

    // The area is in pixels, so it is pushed before the view maps from the world.
    _list.PushClip(camera.PixelArea());
    _list.SetView(camera.WorldToScreen());
    for (const Queued& queued : _queue) RunGuarded([&] { queued.Drawn->Submit(_list); });
    _list.SetView({});
    _list.PopClip();
}

} // namespace engine
