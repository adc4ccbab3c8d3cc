/*
 * Checks tweens on one object by stepping time and comparing the object's position or scale with
 * the value due at that moment. Callbacks write their names into the shared trace, which shows
 * which of them ran and in what order.
 */
#include "engine/tween/Tween.h"

#include "tests/engine/WorldTest.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class TweenTest : public WorldTest {
protected:
    std::function<void()> Note(std::string text) {
        return [this, text] { trace.push_back(text); };
    }

    Object& object = NewObject();
};

TEST_F(TweenTest, ASequencePlaysItsPartsAtTheirTimesAfterItsDelay) {
    const Tween sequence =
        Tween::Sequence(object)
            .Append(Tween::Move(object, {100, 0, 0}, 1).SetEase(Ease::Linear).OnComplete(Note("out")))
            .Append(Tween::Move(object, {100, 40, 0}, 1))
            .SetDelay(1)
            .OnStart(Note("start"))
            .OnComplete(Note("complete"))
            .OnKill(Note("kill"));
    const Task<> wait = sequence.AsTask();
    // The delay of one second is not part of the duration, which is that of the two moves.
    EXPECT_EQ(sequence.Duration(), 2);

    Step(1500ms);
    EXPECT_EQ(object.Position(), Vec3(50, 0, 0));
    Step(1s);
    // 2.5 s have passed: 1 s of delay, the whole first move and half of the second. The default
    // ease is ahead of linear there, at three quarters of the way: 0.75 * 40 = 30.
    EXPECT_EQ(object.Position(), Vec3(100, 30, 0));
    EXPECT_FALSE(wait.IsDone());
    Step(1h);
    EXPECT_EQ(object.Position(), Vec3(100, 40, 0));
    EXPECT_TRUE(wait.IsDone());
    EXPECT_THAT(trace, ElementsAre("start", "out", "complete", "kill"));
}

TEST_F(TweenTest, AKeptTweenRewindsAndReplays) {
    // Without SetAutoKill(false) the tween would be gone after its first completion, and the
    // second Restart below would have nothing to play.
    const Tween grow = Tween::Scale(object, {3, 3}, 1).SetAutoKill(false).OnComplete(Note("done")).Pause();
    Step(1s);
    grow.Restart();
    Step(500ms);
    grow.Rewind();
    Step(1s);
    EXPECT_EQ(object.LocalScale(), Vec2(1));

    for (int i = 0; i < 2; ++i) {
        grow.Restart();
        Step(1s);
    }
    EXPECT_EQ(object.LocalScale(), Vec2(3));
    EXPECT_THAT(trace, ElementsAre("done", "done"));
}

TEST_F(TweenTest, AnOwnerDestroyedInMidTweenHearsNoMoreOfIt) {
    // Both parts are due in the same step. The first destroys the object, after which neither the
    // second part nor a callback may run, yet the task still finishes so that its waiter is not
    // left hanging.
    const Task<> wait = Tween::Sequence(object)
                            .Append(Tween::Run(object, 1, [this](float) { object.DestroyImmediately(); }))
                            .Insert(0, Tween::Run(object, 1, [this](float) { trace.emplace_back("step"); }))
                            .OnComplete(Note("complete"))
                            .OnKill(Note("kill"))
                            .AsTask();
    Step(2s);

    EXPECT_TRUE(wait.IsDone());
    EXPECT_THAT(trace, testing::IsEmpty());
}

TEST_F(TweenTest, ATokenKillsItWhereItIs) {
    CancellationSource source;
    Tween::Move(object, {100, 0, 0}, 1).SetEase(Ease::Linear).OnKill(Note("kill")).KillOn(source.Token());
    Step(250ms);
    source.Cancel();
    Step(1s);

    EXPECT_EQ(object.Position().x, 25);
    EXPECT_THAT(trace, ElementsAre("kill"));
}

} // namespace
} // namespace engine
