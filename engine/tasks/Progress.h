#pragma once

#include <functional>

namespace engine {

/// Receives how far a load has come, from 0 to 1. May be empty.
using ProgressCallback = std::function<void(float)>;

inline void Report(const ProgressCallback& progress, float value) {
    if (progress) progress(value);
}

} // namespace engine
