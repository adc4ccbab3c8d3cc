#pragma once

#include "client/core/floating/DelayTracker.h"
#include "client/core/floating/FloatingText.h"

namespace client {

/// Shows floating texts so that those of one cell follow each other instead of lying on top of each other.
class FloatingTextDirector {
public:
    FloatingTextDirector(DelayTracker& delayTracker, FloatingText::Factory& floatingTextFactory)
        : _delayTracker(delayTracker), _floatingTextFactory(floatingTextFactory) {}

    FloatingText& ShowFloatingText(Vector2i emitter, Vec3 position, std::string_view text, const Sprite* icon);

private:
    DelayTracker& _delayTracker;
    FloatingText::Factory& _floatingTextFactory;
};

} // namespace client
