#include "rules/battle/Random.h"

#include "rules/base/Arithmetic.h"

namespace EVCommon {

namespace {

constexpr int Multiplier = 1664525;
constexpr int Increment = 1013904223;
constexpr int Mask = 2147483647;

} // namespace

int PseudoRandom::Next() {
    // The mask clears the sign bit, so the state, and with it the remainder taken in the ranged
    // draw, is not negative.
    _seed = WrapAdd(WrapMultiply(_seed, Multiplier), Increment) & Mask;
    return _seed;
}

int PseudoRandom::Next(int minValue, int maxValue) {
    const int state = Next();
    const int width = WrapSubtract(maxValue, minValue);
    // An empty range would divide by zero and takes the raw state instead. For Next(5, 11), state
    // 20 gives 5 + 20 % 6 = 7.
    return WrapAdd(minValue, width == 0 ? state : state % width);
}

OptimisticRandom& OptimisticRandom::Instance() {
    static OptimisticRandom instance;
    return instance;
}

int OptimisticRandom::Next() {
    return std::numeric_limits<int>::max();
}

} // namespace EVCommon
