/*
 * Works out a queue's progress from the absolute start and end stored in each job, so nothing has
 * to be advanced as time passes. Enqueue chains a job to the last one, DequeueIfReady collects a
 * finished job, and Dequeue cancels one and closes the gap. The current time comes from the
 * caller.
 */
#include "rules/land/QueueState.h"

#include "rules/base/Arithmetic.h"

#include <algorithm>

namespace EVCommon {

int QueueItem::Duration() const {
    return ToInt32(TotalSeconds(End - Start));
}

double QueueItem::SecondsRemainAt(Timestamp time) const {
    if (time <= Start) return Duration();
    return time >= End ? 0 : TotalSeconds(End - time);
}

void QueueItem::Reschedule(Timestamp to) {
    // End must be set first, because the job's length is read from the old Start.
    End = to + (End - Start);
    Start = to;
}

double QueueState::TotalDuration() const {
    // Measured from the first start to the last end, so idle gaps between jobs are included.
    return IsEmpty() ? 0 : TotalSeconds(Items->back()->End - Items->front()->Start);
}

double QueueState::SecondsRemainAt(Timestamp time) const {
    double seconds = 0;
    for (const auto& item : Items.OrEmpty()) seconds += item->SecondsRemainAt(time);
    return seconds;
}

int QueueState::ItemIndexAtTime(Timestamp time) const {
    for (int i = 0; i < SlotsBusy(); ++i) {
        if (Items[i]->Start <= time && time <= Items[i]->End) return i;
    }
    return -1;
}

int QueueState::GetCountOf(const String& key) const {
    return static_cast<int>(std::ranges::count_if(Items.OrEmpty(), [&](auto& item) { return item->ItemId == key; }));
}

Ref<QueueItem> QueueState::TryPeek() const {
    return IsEmpty() ? nullptr : Items[0];
}

void QueueState::Enqueue(String itemId, double durationSeconds, Timestamp at) {
    // With a last end of 100, a job added at 70 starts at 100, and one added at 130 starts at 130.
    const Timestamp start{IsEmpty() ? at.Ticks : std::max(at, Items->back()->End).Ticks};
    const Timestamp end = start.AddSeconds(durationSeconds);
    Items.OrCreate().push_back(MakeRef<QueueItem>({std::move(itemId), start, end}));
}

Ref<QueueItem> QueueState::DequeueIfReady(int index, Timestamp at) {
    if (index >= SlotsBusy()) return nullptr;

    Ref<QueueItem> item = Items.OrEmpty().at(index);
    if (item->End > at) return nullptr;

    Items.RemoveAt(index);
    return item;
}

void QueueState::Dequeue(int index, Timestamp at) {
    if (IsEmpty() || index >= SlotsBusy()) return;
    Items.RemoveAt(index);

    // The earliest moment the next job may start. With jobs 0–10, 10–30 and 30–40, cancelling the
    // first at 4 leaves 4–24 and 24–34. A job that has already started keeps its times.
    Timestamp limit = at;
    for (int i = index; i < SlotsBusy(); ++i) {
        if (Items[i]->Start > limit) Items[i]->Reschedule(limit);
        limit = Items[i]->End;
    }
}

void QueueState::SetEndAt(Timestamp time) {
    for (const auto& item : Items.OrEmpty()) {
        // Start moves as well, so that a waiting job does not end before it begins.
        if (item->End > time) item->Start = item->End = time;
    }
}

} // namespace EVCommon
