/*
 * Checks the times of a job queue and of a single upgrade timer at fixed moments in seconds. The
 * queue tests start from three jobs of 60 seconds and compare the schedule as text after adding,
 * cancelling or collecting.
 */
#include "tests/rules/RulesFixture.h"

namespace EVCommon {
namespace {

class QueueTest : public Test {
protected:
    QueueTest() {
        for (const char* unit : {"a", "b", "c"}) queue.Enqueue(unit, 60, At(0));
    }

    /// Such as "a 0-60 b 60-120".
    std::string Schedule() const {
        // Ticks are cut down to whole seconds.
        const auto second = [](Timestamp time) { return std::to_string(time.ToUnixTime().count() / TicksPerSecond); };
        std::string text;
        for (const auto& item : queue.Items)
            text += ' ' + item->ItemId + ' ' + second(item->Start) + '-' + second(item->End);
        // Drops the leading space; on an empty queue this would throw.
        return text.substr(1);
    }

    QueueState queue;
};

TEST_F(QueueTest, JobsRunBackToBackUnlessTheQueueStoodIdle) {
    queue.Enqueue("d", 10, At(300));
    EXPECT_EQ(Schedule(), "a 0-60 b 60-120 c 120-180 d 300-310");
    EXPECT_EQ(queue.Items[3]->Start.Kind, TimeKind::Unspecified);
    // A job's end still belongs to it, so 60 finds a and not b.
    EXPECT_EQ(queue.ItemIndexAtTime(At(60)), 0);
    EXPECT_EQ(queue.ItemIndexAtTime(At(200)), -1);
    // The idle time from 180 to 300 is not counted here, but is part of the total of 310.
    EXPECT_DOUBLE_EQ(queue.SecondsRemainAt(At(90.5)), 29.5 + 60 + 10);
    EXPECT_DOUBLE_EQ(queue.TotalDuration(), 310);
}

TEST_F(QueueTest, CancellingTheRunningJobPullsTheOthersForward) {
    queue.Dequeue(0, At(30));
    EXPECT_EQ(Schedule(), "b 30-90 c 90-150");
}

TEST_F(QueueTest, CancellingALaterJobStartsTheNextAtOnce) {
    queue.Dequeue(1, At(30));
    // Only two jobs are left, so index 2 is past the end and changes nothing, whereas -1 throws.
    queue.Dequeue(2, At(30));
    EXPECT_EQ(Schedule(), "a 0-60 c 30-90");
    EXPECT_THROW(queue.Dequeue(-1, At(30)), std::out_of_range);
}

TEST_F(QueueTest, OnlyAFinishedJobCanBeCollected) {
    EXPECT_FALSE(queue.DequeueIfReady(0, At(60) - TimeSpan(1)));
    EXPECT_THROW(queue.DequeueIfReady(-1, At(60)), std::out_of_range);

    // Pulls the later jobs in to the new end: b becomes 60-90 and c shrinks to 90-90.
    queue.SetEndAt(At(90));
    EXPECT_EQ(queue.DequeueIfReady(1, At(90))->ItemId, "b");
    EXPECT_EQ(Schedule(), "a 0-60 c 90-90");
}

TEST(UpgradeTimer, IsReadyAtItsFinishAndRunsUntilReset) {
    UpgradeConfig timer;
    timer.StartUpgrade(At(10), 60);
    EXPECT_FALSE(timer.IsUpgradeReadyAt(At(70) - TimeSpan(1)));
    EXPECT_TRUE(timer.IsUpgradeReadyAt(At(70)));
    // Past the finish at 70 the remaining time goes negative, whereas after a reset it is 0.
    EXPECT_DOUBLE_EQ(timer.SecondsRemains(At(75)), -5);
    EXPECT_DOUBLE_EQ(timer.DurationSeconds(), 60);

    timer.Reset();
    EXPECT_FALSE(timer.IsUpgradeReadyAt(At(70)));
    EXPECT_EQ(timer.SecondsRemains(At(75)), 0);
}

} // namespace
} // namespace EVCommon
