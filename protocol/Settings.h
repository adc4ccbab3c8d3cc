#pragma once

#include <cstddef>

namespace EVCommon {

struct MessagePackOptions {
    /// A value of this many bytes or more is compressed.
    std::size_t CompressionThreshold = 64;

    // What a reader puts up with, so that a short message cannot exhaust the stack or the memory.
    std::size_t MaxUncompressedLength = std::size_t{64} << 20;
    int MaxDepth = 500;
    /// Over all the lists, sets and maps of one value.
    std::size_t MaxElements = 1'000'000;
};

struct JsonSettings {
    std::size_t MaxDepth = 64;
    bool AllowComments = true;
    bool AllowTrailingCommas = true;
};

/// The settings of every message and of every JSON file.
struct Settings {
    static constexpr MessagePackOptions GetMessagePackSerializerOptions() { return {}; }
    static constexpr JsonSettings JsonSerializerSettings() { return {}; }
};

} // namespace EVCommon
