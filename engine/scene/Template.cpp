/*
 * Passes a build function to the current world, so that callers need not include World.
 */
#include "engine/scene/Template.h"

#include "engine/scene/World.h"

namespace engine {

void BuildTogether(const std::function<void()>& build) {
    World::Current().Build(build);
}

} // namespace engine
