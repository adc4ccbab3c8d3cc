#pragma once

#include "client/core/Namespaces.h"
#include "engine/injection/Pool.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Element.h"
#include "engine/ui/Widget.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

#include <string_view>

namespace client {

/// A label on the world canvas that rises, fades and returns to its pool.
class FloatingText final : public ui::Widget {
public:
    /// Hands out copies of one template from a pool.
    class Factory {
    public:
        Factory(Template<FloatingText> make, Object& parent, int initialSize)
            : _pool(std::move(make), parent, initialSize) {}

        FloatingText& Create();

    private:
        Pool<FloatingText> _pool;
    };

    Handle<ui::Text> Text;
    /// Optional.
    Handle<ui::Image> Icon;
    /// How far it rises, in world units.
    Vec3 Offset{0, 200, 0};
    /// The seconds of the rise, and of the fade.
    float Duration = 1;

    /// The text stays hidden until the returned sequence starts, so that can be given a delay.
    Tween Show(std::string_view text, Vec3 position, const Sprite* icon = nullptr);

    /// Returns it to its pool, if it is in use.
    void Dispose();

private:
    Handle<Pool<FloatingText>> _pool;
};

/// An icon and an amount, sized for the land and the world map. Its position is the middle of its lower edge.
ui::Element FloatingTextTemplate(FloatingText& text);

} // namespace client
