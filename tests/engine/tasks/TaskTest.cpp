/*
 * Checks when coroutine tasks start, resume, end and fail, and how they depend on the component
 * that owns them. A worker's coroutines note their progress in the shared trace, so the order of
 * entries shows what ran and what was cut off. Usually one worker awaits something and another
 * watches its result, which separates the end of a task from what its waiter hears. Time passes
 * only when a test calls Step, so delays are exact.
 */
#include "engine/base/Finally.h"
#include "engine/tasks/Channel.h"
#include "tests/engine/WorldTest.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class Worker : public Component {
public:
    explicit Worker(std::vector<std::string>& trace) : _trace(trace) {}

    // The body never reads the token: passing it as a coroutine parameter is enough to tie the
    // task to it. The clean-up note comes on a normal return and also when the task is ended while
    // it waits.
    Task<int> Await(Task<> task, CancellationToken = {}) {
        const Finally cleanUp([this] { _trace.emplace_back("clean-up"); });
        _trace.emplace_back("begun");
        co_await task;
        _trace.emplace_back("resumed");
        co_return 7;
    }

    Task<> Watch(Task<int> task) {
        try {
            _trace.push_back("got " + std::to_string(co_await task));
        } catch (const Cancelled&) {
            _trace.emplace_back("cancelled");
        }
    }

    Task<> DestroySelfMidway() {
        co_await NextFrame();
        GetObject().DestroyImmediately();
        _trace.emplace_back("destroyed");
        // Even a wait for a finished task is a point where a coroutine without an owner ends, so
        // the note after it is never written.
        co_await CompletedTask();
        _trace.emplace_back("too far");
    }

    Task<> Fail() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }

private:
    std::vector<std::string>& _trace;
};

class TaskTest : public WorldTest {
protected:
    Worker& NewWorker() { return NewObject().Add<Worker>(trace); }
};

TEST_F(TaskTest, StartsAtOnceAndContinuesSynchronously) {
    CompletionSource<> source;
    NewWorker().Watch(NewWorker().Await(source.AsTask())).Forget();
    EXPECT_THAT(trace, ElementsAre("begun"));

    EXPECT_TRUE(source.TrySetResult());
    EXPECT_THAT(trace, ElementsAre("begun", "resumed", "clean-up", "got 7"));
    EXPECT_FALSE(source.TrySetCancelled());
}

TEST_F(TaskTest, EndsWithItsOwnerAndCancelsThoseWhoWait) {
    Worker& worker = NewWorker();
    NewWorker().Watch(worker.Await(Delay(1s))).Forget();

    worker.GetObject().Destroy();
    Step();
    // Goes past the one second of the delay, to show that the ended task is not resumed when its
    // time comes.
    Step(2s);

    EXPECT_THAT(trace, ElementsAre("begun", "clean-up", "cancelled"));
}

TEST_F(TaskTest, OwnersThatGoTogetherDoNotWakeEachOther) {
    Object& parent = NewObject();
    const Task<int> inner = parent.Add<Worker>(trace).Await(Delay(1s));
    parent.CreateChild("Child").Add<Worker>(trace).Watch(inner).Forget();

    // The watcher sits on a child and goes in the same destruction, so it must not wake to note
    // "cancelled".
    parent.DestroyImmediately();

    EXPECT_THAT(trace, ElementsAre("begun", "clean-up"));
}

TEST_F(TaskTest, OneThatDestroysItsOwnerEndsAtItsNextWait) {
    NewWorker().DestroySelfMidway().Forget();
    Step();
    EXPECT_THAT(trace, ElementsAre("destroyed"));
}

TEST_F(TaskTest, ACancelledTokenEndsItOrKeepsItFromStarting) {
    Worker& worker = NewWorker();
    const CancellationToken token = worker.WhileEnabled();
    worker.Watch(worker.Await(Delay(1s), token)).Forget();

    worker.SetActive(false);
    // The token is already cancelled, so Await does not even begin and leaves neither "begun" nor
    // "clean-up". Watch was given no token and still runs on the inactive worker, which is why
    // "cancelled" is noted twice.
    worker.Watch(worker.Await(CompletedTask(), token)).Forget();

    EXPECT_THAT(trace, ElementsAre("begun", "clean-up", "cancelled", "cancelled"));
}

TEST_F(TaskTest, OnlyFailuresThatNobodyLooksAtAreReported) {
    const Task<> observed = NewWorker().Fail();
    NewWorker().Fail().Forget();
    Step();

    EXPECT_THROW(observed.Result(), std::runtime_error);
    EXPECT_THAT(std::exchange(failures, {}), ElementsAre("broken"));
}

TEST_F(TaskTest, GameTimeFollowsTheTimeScaleAndRealTimeDoesNot) {
    Scheduler::Current().TimeScale = 0.5;
    const Task<> game = Delay(1s);
    const Task<> real = DelayRealtime(1s);
    const Task<> both = WhenAll({game, real});
    const Task<> either = WhenAny({game, real});

    // At half speed the game delay needs two real seconds. After 999 ms neither delay is over; one
    // more millisecond ends the real one, with the game clock at 0.5 s; another second brings it
    // to 1 s.
    Step(999ms);
    EXPECT_FALSE(either.IsDone());
    Step(1ms);
    EXPECT_TRUE(real.IsDone() && either.IsDone());
    EXPECT_FALSE(both.IsDone());
    Step(1s);
    EXPECT_TRUE(both.IsDone());
}

TEST_F(TaskTest, AConditionIsNotAskedOnceItsWaiterHasGone) {
    int asked = 0;
    Worker& worker = NewWorker();
    // The condition can't become true, so nothing but the end of its owner stops the asking.
    worker.Await(WaitUntil([&] { return ++asked < 0; })).Forget();
    Step();

    worker.GetObject().DestroyImmediately();
    Step();

    EXPECT_EQ(asked, 2);
}

TEST_F(TaskTest, AChannelKeepsItsOrderAndLosesNothingToACancelledRead) {
    Channel<int> channel;
    CancellationSource source;
    const Task<int> abandoned = channel.Read(source.Token());
    source.Cancel();
    // Queued behind the cancelled read, this one must get the 1. The 2 finds no reader and stays
    // in the channel, where it can be read even after Close; only then do reads throw.
    const Task<int> waiting = channel.Read();

    channel.TryWrite(1);
    channel.TryWrite(2);
    channel.Close();

    EXPECT_THROW(abandoned.Result(), Cancelled);
    EXPECT_EQ(waiting.Result(), 1);
    EXPECT_EQ(channel.Read().Result(), 2);
    EXPECT_THROW(channel.Read().Result(), ChannelClosed);
    EXPECT_FALSE(channel.TryWrite(3));
}

} // namespace
} // namespace engine
