#pragma once

#include <cstddef>
#include <cstdint>

namespace support {

/// What this thread has asked of `operator new` since the count was made. A program that links it has its
/// `operator new` replaced by a counting one.
class AllocationCount {
public:
    AllocationCount();

    std::uint64_t Calls() const;
    std::size_t Bytes() const;

private:
    std::uint64_t _calls;
    std::size_t _bytes;
};

} // namespace support
