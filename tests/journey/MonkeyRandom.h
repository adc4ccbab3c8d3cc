#pragma once

#include <cstdint>
#include <span>

namespace journey {

/// The monkey's own generator, so that a seed replays the same run on every machine and library.
class MonkeyRandom {
public:
    explicit MonkeyRandom(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    /// From `low` to `high`, both included.
    int Between(int low, int high) {
        const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low + 1);
        return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
    }

    /// From 0 to 1.
    float Fraction() { return static_cast<float>(Next() >> 40) / static_cast<float>(1 << 24); }

    bool Chance(float probability) { return Fraction() < probability; }

    template <class T>
    const T& Pick(std::span<const T> items) {
        return items[Next() % items.size()];
    }

private:
    std::uint64_t _state;
};

} // namespace journey
