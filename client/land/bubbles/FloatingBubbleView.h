#pragma once

#include "client/core/Namespaces.h"
#include "client/land/bubbles/IFloatingBubbleProvider.h"
#include "engine/injection/Pool.h"
#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
struct Sprite;
} // namespace engine

namespace client {

class IBoundsProvider;

/// A bobbing sign over a building that offers an action.
class FloatingBubbleView final : public Component, public IPointerClickHandler {
public:
    using Pool = engine::Pool<FloatingBubbleView>;

    static constexpr std::string_view Layer = "Bubbles";
    static constexpr float Amplitude = 10;
    static constexpr float Speed = 3;
    static constexpr float OffsetX = 0;
    static constexpr float OffsetY = 30;
    static constexpr float MaxIconX = 80;
    static constexpr float MaxIconY = 80;

    /// The pool's template: a background, an icon over it and a collider for taps.
    static FloatingBubbleView& Make(Object& parent);

    Handle<SpriteRenderer> Background;
    Handle<SpriteRenderer> Icon;

    /// Places it over the owner and shows it.
    void Load(const IFloatingBubbleProvider::Config& config, const IBoundsProvider& owner);
    bool SetIcon(const Sprite* sprite);

    void OnPointerClick(PointerEventData& event) override;
    void Update() override;

private:
    IFloatingBubbleProvider::Config _config;
    Vec3 _basePosition{0};
    float _randomOffset = 0;
};

/// Shows, for each registered building, the bubble that its provider wants.
class FloatingBubbleDirector {
public:
    explicit FloatingBubbleDirector(FloatingBubbleView::Pool& pool) : _pool(pool) {}
    ~FloatingBubbleDirector() { Dispose(); }

    void Register(const IBoundsProvider& bounds, IFloatingBubbleProvider* provider);
    void Unregister(IFloatingBubbleProvider* provider);
    void Dispose();

    /// The bubble shown for that provider, or null.
    FloatingBubbleView* ViewOf(const IFloatingBubbleProvider* provider) const;

private:
    struct Holder {
        const IBoundsProvider* BoundsProvider = nullptr;
        Handle<FloatingBubbleView> FloatingBubble;
        Subscription Watch;
    };

    void OnFloatingBubbleChange(IFloatingBubbleProvider& provider);

    FloatingBubbleView::Pool& _pool;
    std::vector<std::pair<IFloatingBubbleProvider*, Holder>> _floatingBubbleViews;
};

} // namespace client
