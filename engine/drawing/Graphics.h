#pragma once

#include "engine/base/Ambient.h"
#include "engine/base/Roster.h"
#include "engine/drawing/DrawList.h"
#include "engine/drawing/Renderer.h"

#include <string>
#include <unordered_map>

namespace engine {

class Camera;

/// A line of text for developers, shown over everything for one frame.
struct DebugLabel {
    /// In screen pixels.
    Rect Area;
    std::string Text;
    Color Tint;
};

/// The screen, and the cameras and renderers that fill it. It makes frames for a `Window` but needs none itself.
/// It must outlive the scenes.
class Graphics final : public Ambient<Graphics> {
public:
    explicit Graphics(Vec2 screenSize = {1920, 1080}) : _screenSize(screenSize) {}

    /// In pixels; never less than one each way.
    Vec2 ScreenSize() const { return _screenSize; }
    void SetScreenSize(Vec2 size);
    Event<> ScreenResized;

    /// Raised when the cameras have drawn, for what lies over them. The list's view is then screen pixels.
    Event<DrawList&> DrawingOverlays;

    void ShowDebugLabel(DebugLabel label) { _debugLabels.push_back(std::move(label)); }
    std::span<const DebugLabel> DebugLabels() const { return _debugLabels; }

    /// Before a frame's updates: forgets the debug labels.
    void BeginFrame() { _debugLabels.clear(); }

    /// After a frame's updates: tells the renderers that have come into view or left it.
    void UpdateVisibility();

    /// Culls, sorts and batches all that is to be seen. The list is valid until the scene next changes.
    const DrawList& BuildFrame();

private:
    friend class Camera;
    friend class Renderer;
    friend class SortingGroup;

    struct Queued {
        DrawOrder Order;
        Renderer* Drawn;
    };

    const SortingGroup* OutermostGroup(const Object& object) const;
    void DrawView(const Camera& camera);

    Vec2 _screenSize;
    std::vector<Camera*> _cameras;
    Roster<Renderer> _renderers;
    std::unordered_map<const Object*, const SortingGroup*> _groups;
    std::vector<Handle<Renderer>> _watched;
    std::vector<DebugLabel> _debugLabels;
    std::vector<Queued> _queue;
    DrawList _list;
};

} // namespace engine
