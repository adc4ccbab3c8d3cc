#pragma once

#include "rules/base/Collections.h"
#include "rules/base/Ref.h"
#include "rules/base/Timestamp.h"

namespace EVCommon {

/// One unit being trained or healed.
struct QueueItem {
    String ItemId;
    Timestamp Start;
    Timestamp End;

    /// In whole seconds.
    int Duration() const;
    /// Whole seconds before the job starts, the exact remainder while it runs.
    double SecondsRemainAt(Timestamp time) const;
    void Reschedule(Timestamp to);
};

/// Jobs that run back to back. A finished job stays until it is dequeued.
struct QueueState {
    List<Ref<QueueItem>> Items;

    bool IsEmpty() const { return Items.OrEmpty().empty(); }
    int SlotsBusy() const { return static_cast<int>(Items.OrEmpty().size()); }
    double TotalDuration() const;
    double SecondsRemainAt(Timestamp time) const;
    /// The first job whose span, both ends included, holds the time; -1 when there is none.
    int ItemIndexAtTime(Timestamp time) const;
    int GetCountOf(const String& key) const;
    /// The first job; absent when the queue is empty.
    Ref<QueueItem> TryPeek() const;

    void Enqueue(String itemId, double durationSeconds, Timestamp at);
    /// Takes the job out if it has ended; otherwise the result is absent.
    Ref<QueueItem> DequeueIfReady(int index, Timestamp at);
    /// Cancels a job and pulls the later ones forward: the next to `at`, even if an earlier job still runs then.
    void Dequeue(int index, Timestamp at);
    /// Finishes every unfinished job at that time.
    void SetEndAt(Timestamp time);
};

struct TrainerConfig {
    QueueState queueState;
};

struct HealerConfig {
    QueueState queueState;
};

struct UnitUpgraderConfig {
    QueueState queueState;
};

} // namespace EVCommon
