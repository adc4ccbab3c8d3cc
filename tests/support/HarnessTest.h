#pragma once

#include "tests/support/Harness.h"

#include <gmock/gmock.h>

namespace support {

/// Makes a harness a fixture, which fails its test on any problem that the test has not taken.
template <class Base = Harness>
class Fixture : public testing::Test, public Base {
protected:
    void TearDown() override {
        this->StopEngine();
        EXPECT_THAT(this->TakeProblems(), testing::IsEmpty());
    }
};

/// A running engine with the game's content and no scene.
class HarnessTest : public Fixture<> {
protected:
    HarnessTest() { StartEngine(); }
};

} // namespace support
