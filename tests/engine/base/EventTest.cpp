/*
 * Checks that an event stays usable while its handlers change it: they may unsubscribe themselves
 * or others, subscribe new ones, or destroy the event in the middle of a raise.
 */
#include "engine/base/Event.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(EventTest, HandlersAddedOrRemovedDuringARaiseAreNotCalledByIt) {
    Event<int> event;
    std::string calls;
    Subscription first, second, late;
    first = event.Subscribe([&](int value) {
        // The handler goes on using its captures after dropping its own subscription, so it must
        // stay alive until it returns.
        first.Reset();
        second.Reset();
        late = event.Subscribe([&] { calls += "late "; });
        calls += "first" + std::to_string(value) + ' ';
    });
    second = event.Subscribe([&] { calls += "second "; });
    const Subscription third = event.Subscribe([&] { calls += "third "; });

    event.Raise(1);
    event.Raise(2);

    EXPECT_EQ(calls, "first1 third third late ");
}

TEST(EventTest, MayBeDestroyedByItsOwnHandler) {
    auto event = std::make_unique<Event<>>();
    int calls = 0;
    Subscriptions subscriptions;
    for (int i = 0; i < 2; ++i) {
        subscriptions += event->Subscribe([&] {
            // The second handler is not called once the event is gone, and the subscriptions
            // outlive the event they came from.
            event.reset();
            ++calls;
        });
    }

    event->Raise();

    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace engine
