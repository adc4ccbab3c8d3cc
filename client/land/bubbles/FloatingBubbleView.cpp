/*
 * Draws the bubbles over buildings and keeps them in step with their providers. The director holds
 * one entry for each registered provider; on each change it takes a view from the pool and loads
 * it, or returns it when the bubble is no longer active. A loaded view keeps its own copy of the
 * config, bobs around a base position and runs the config's action on a click.
 */
#include "client/land/bubbles/FloatingBubbleView.h"

#include "client/land/objects/ConstructionState.h"
#include "engine/assets/Assets.h"
#include "engine/drawing/Sprite.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/tasks/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace client {

namespace {

const Sprite* FindSprite(std::string_view key) {
    return key.empty() ? nullptr : Assets::Current().Find<Sprite>(key);
}

} // namespace

FloatingBubbleView& FloatingBubbleView::Make(Object& parent) {
    Object& object = parent.CreateChild("FloatingBubble");
    object.SetLayer(engine::Layer(Layer));
    auto& background = object.Add<SpriteRenderer>(FindSprite("Sprites/Mark/bubble"));
    background.SetSortingLayer(engine::SortingLayer(Layer));
    object.Add<CircleCollider>().Radius = 60;

    Object& iconObject = object.CreateChild("Icon");
    iconObject.SetLayer(object.GetLayer());
    auto& icon = iconObject.Add<SpriteRenderer>();
    icon.SetSortingLayer(engine::SortingLayer(Layer));
    icon.SetSortingOrder(1);

    auto& view = object.Add<FloatingBubbleView>();
    view.Background = background;
    view.Icon = icon;
    // Off screen it does no work; its background still tells when it comes into view again.
    view.Listen(background.VisibilityChanged(), [&view](bool visible) { view.SetEnabled(visible); });
    return view;
}

void FloatingBubbleView::Load(const IFloatingBubbleProvider::Config& config, const IBoundsProvider& owner) {
    // Hidden while icon, background and position change, then shown again at the end.
    GetObject().SetActive(false);
    _config = config;
    SetIcon(FindSprite(config.Icon));
    Background->SetSprite(FindSprite(config.IsError ? "Sprites/Mark/bubble_error" : "Sprites/Mark/bubble"));

    static std::minstd_rand random(std::random_device{}());
    // A random phase keeps neighbouring bubbles from bobbing in step. The generator is shared by
    // all views and seeded once.
    _randomOffset = std::uniform_real_distribution<float>(0, 3)(random);

    const Bounds bounds = owner.GetBounds();
    // A building centred at x 100 with its top at 200 gets its bubble at (100, 230).
    _basePosition = {bounds.Center().x + OffsetX, bounds.Max.y + OffsetY, 0};
    GetObject().SetPosition(_basePosition);
    GetObject().SetActive(true);
}

bool FloatingBubbleView::SetIcon(const Sprite* sprite) {
    // Null, as for an empty key, leaves the icon untouched and returns false.
    if (!sprite) return false;
    if (!Icon) return true;
    Icon->SetSprite(sprite);
    const Vec2 size = sprite->Size();
    // The smaller ratio fits the icon into the limits and keeps its proportions: 160 by 100 gives
    // min(0.5, 0.8) = 0.5, so 80 by 50. Smaller icons are enlarged, 40 by 40 by a factor of 2. The
    // sprite's size must not be zero.
    const float scale = std::min(MaxIconX / size.x, MaxIconY / size.y);
    Icon->GetObject().SetLocalScale({scale, scale});
    Icon->GetObject().SetActive(true);
    return true;
}

void FloatingBubbleView::OnPointerClick(PointerEventData&) {
    if (_config.OnClick) _config.OnClick();
}

void FloatingBubbleView::Update() {
    const auto time = static_cast<float>(Scheduler::Current().Time());
    // Computed from the base position, not the current one, so the movement never drifts. It
    // swings 10 units either way, once in about 2.1 seconds (2π / 3).
    GetObject().SetLocalPosition(_basePosition + Vec3(0, std::sin(time * Speed + _randomOffset) * Amplitude, 0));
}

void FloatingBubbleDirector::Register(const IBoundsProvider& bounds, IFloatingBubbleProvider* provider) {
    if (!provider) return;
    // Registering again replaces the old entry, so a provider has at most one, and the searches by
    // provider rely on that.
    Unregister(provider);
    Holder& holder = _floatingBubbleViews.emplace_back(provider, Holder{.BoundsProvider = &bounds}).second;
    // Called by hand once, because a bubble that is already active would raise no event now. The
    // entry must exist by then, as the call looks it up.
    OnFloatingBubbleChange(*provider);
    holder.Watch = provider->FloatingBubbleChanged.Subscribe(
        [this](IFloatingBubbleProvider& changed) { OnFloatingBubbleChange(changed); });
}

void FloatingBubbleDirector::OnFloatingBubbleChange(IFloatingBubbleProvider& provider) {
    const auto entry =
        std::ranges::find(_floatingBubbleViews, &provider, &decltype(_floatingBubbleViews)::value_type::first);
    if (entry == _floatingBubbleViews.end()) return;
    Holder& holder = entry->second;
    const IFloatingBubbleProvider::Config& config = provider.GetFloatingBubble();
    if (!config.IsActive) {
        if (holder.FloatingBubble) _pool.Despawn(*holder.FloatingBubble);
        holder.FloatingBubble = nullptr;
        // The entry stays, so its subscription can bring the bubble back later.
        return;
    }
    if (!holder.FloatingBubble) holder.FloatingBubble = _pool.Take();
    holder.FloatingBubble->Load(config, *holder.BoundsProvider);
}

void FloatingBubbleDirector::Unregister(IFloatingBubbleProvider* provider) {
    const auto entry =
        std::ranges::find(_floatingBubbleViews, provider, &decltype(_floatingBubbleViews)::value_type::first);
    if (entry == _floatingBubbleViews.end()) return;
    // The view goes back to the pool before the erase, which destroys the only handle to it here
    // along with the subscription.
    if (entry->second.FloatingBubble) _pool.Despawn(*entry->second.FloatingBubble);
    _floatingBubbleViews.erase(entry);
}

// Also run by the destructor. A second call finds an empty list and does nothing.
void FloatingBubbleDirector::Dispose() {
    for (auto& [provider, holder] : _floatingBubbleViews) {
        if (holder.FloatingBubble) _pool.Despawn(*holder.FloatingBubble);
    }
    _floatingBubbleViews.clear();
}

FloatingBubbleView* FloatingBubbleDirector::ViewOf(const IFloatingBubbleProvider* provider) const {
    for (const auto& [candidate, holder] : _floatingBubbleViews) {
        // Null as well for a registered provider whose bubble is not active.
        if (candidate == provider) return holder.FloatingBubble.Get();
    }
    return nullptr;
}

} // namespace client
