#include "client/core/floating/FloatingTextDirector.h"

namespace client {

FloatingText& FloatingTextDirector::ShowFloatingText(Vector2i emitter, Vec3 position, std::string_view text,
                                                     const Sprite* icon) {
    // The share of a text's life after which the next may start.
    constexpr float Stagger = 0.4f;

    FloatingText& floatingText = _floatingTextFactory.Create();
    const float delay = _delayTracker.GetDelay(emitter);
    const Tween sequence = floatingText.Show(text, position, icon).SetDelay(delay);
    _delayTracker.SetDelay(emitter, delay + Stagger * sequence.Duration());
    return floatingText;
}

} // namespace client
