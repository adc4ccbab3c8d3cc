/*
 * Gives tests a world whose time moves as Step advances the manual clock and then runs one frame,
 * 10 ms unless told otherwise. Failures reported through UnobservedFailure gather in a list, and a
 * test that leaves anything in it fails at teardown.
 */
#pragma once

#include "engine/base/Log.h"
#include "engine/scene/World.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace engine {

/// A bare world on a manual clock, for what needs no screen.
class WorldTest : public testing::Test {
protected:
    WorldTest() { log::SetConsoleEnabled(false); }
    ~WorldTest() override { EXPECT_THAT(failures, testing::IsEmpty()); }

    void Step(std::chrono::nanoseconds duration = std::chrono::milliseconds(10)) {
        // The clock goes first, so that the frame sees the new time.
        clock.Advance(duration);
        world.Step();
    }

    Object& NewObject(std::string name = "Object") { return world.PersistentScene().CreateObject(std::move(name)); }

    std::vector<std::string> failures;
    Subscription failureWatch = UnobservedFailure().Subscribe([this](const auto& text) { failures.push_back(text); });
    std::vector<std::string> trace;
    ManualClock clock;
    World world{clock};
};

} // namespace engine
