/*
 * Keeps a raycaster registered with the current event system just while it is enabled.
 */
#include "engine/input/Raycaster.h"

#include "engine/input/EventSystem.h"

namespace engine {

void Raycaster::OnEnable() {
    EventSystem::Current().AddRaycaster(*this);
}

void Raycaster::OnDisable() {
    EventSystem::Current().RemoveRaycaster(*this);
}

} // namespace engine
