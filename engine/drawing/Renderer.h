#pragma once

#include "engine/base/Math.h"
#include "engine/base/Roster.h"
#include "engine/drawing/Sorting.h"
#include "engine/scene/Layer.h"

#include <optional>

namespace engine {

class DrawList;

/// Base of all that cameras draw. A class that overrides `OnEnable` or `OnDisable` calls the ones here.
class Renderer : public Sorted {
public:
    /// A passing change to how a renderer looks, which leaves its object alone.
    struct Effect {
        Affine Transform;
        Color Tint;
    };

    /// Multiplies its colours.
    Color Tint;

    /// In its object's space.
    virtual Rect LocalBounds() const = 0;

    /// In the world.
    Bounds GetBounds() const;

    void SetEffect(const std::optional<Effect>& effect) { _effect = effect; }
    const std::optional<Effect>& GetEffect() const { return _effect; }

    /// From now on it shares the leader's layers, tint and effect, and its own order only counts against the leader's.
    void DrawWith(const Renderer& leader) { _leader = leader; }

    /// With sorting groups taken into account.
    DrawOrder GetDrawOrder() const;

    /// Whether it is enabled and within the view of a camera.
    bool IsVisible() const;

    /// Raised at the end of a frame in which `IsVisible` has changed, whether or not frames are being drawn.
    /// A renderer counts as visible until the end of its first frame.
    const Event<bool>& VisibilityChanged();

protected:
    /// `transform` leads from its object's space to the world.
    virtual void Draw(DrawList& list, const Affine& transform, Color tint) = 0;

    /// All that it may cover, if that is more than its bounds.
    virtual Rect LocalReach() const { return LocalBounds(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Graphics;
    friend class Roster<Renderer>;

    const Renderer& Leader() const;
    bool IsSeen(LayerMask layers, const Rect& area) const;
    Affine DrawnTransform() const;
    void Submit(DrawList& list);

    std::optional<Effect> _effect;
    Handle<const Renderer> _leader;
    Event<bool> _visibilityChanged;
    std::size_t _rosterSlot = 0;
    bool _isWatched = false;
    bool _wasVisible = true;
};

} // namespace engine
