/*
 * Stores an end time for a cell and works out the rest on demand: a delay of 0.5 set at time 10
 * reads 0.3 at 10.2, and is erased when read from 10.5 on.
 */
#include "client/core/floating/DelayTracker.h"

#include "engine/tasks/Scheduler.h"

namespace client {

float DelayTracker::GetDelay(Vector2i position) {
    const auto entry = _postponeUntil.find(position);
    if (entry == _postponeUntil.end()) return 0;

    const double remaining = entry->second - Scheduler::Current().Time();
    if (remaining > 0) return static_cast<float>(remaining);

    _postponeUntil.erase(entry);
    return 0;
}

void DelayTracker::SetDelay(Vector2i position, float time) {
    _postponeUntil[position] = Scheduler::Current().Time() + time;
}

} // namespace client
