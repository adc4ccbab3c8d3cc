#pragma once

namespace EVCommon {

class IRandom {
public:
    virtual ~IRandom() = default;

    virtual int Next() = 0;
    /// Below `maxValue`.
    virtual int Next(int maxValue) = 0;
    /// From `minValue` up to, but without, `maxValue`.
    virtual int Next(int minValue, int maxValue) = 0;
    virtual void Reset(int seed) = 0;
    /// The current state: resetting to it repeats the draws that follow.
    virtual int Seed() const = 0;
};

/// The linear congruential generator from which client and server draw the same rolls.
class PseudoRandom final : public IRandom {
public:
    explicit PseudoRandom(int seed = 0) : _seed(seed) {}

    int Next() override;
    int Next(int maxValue) override { return Next(0, maxValue); }
    int Next(int minValue, int maxValue) override;
    void Reset(int seed) override { _seed = seed; }
    int Seed() const override { return _seed; }

private:
    int _seed;
};

/// Answers with the upper bound itself, for weighing a move without drawing from the battle's generator.
class OptimisticRandom final : public IRandom {
public:
    static OptimisticRandom& Instance();

    int Next() override;
    int Next(int maxValue) override { return maxValue; }
    int Next(int, int maxValue) override { return maxValue; }
    void Reset(int) override {}
    int Seed() const override { return 0; }
};

} // namespace EVCommon
