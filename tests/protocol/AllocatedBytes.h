#pragma once

#include <cstddef>

namespace protocol {

/// Counts the bytes that this thread asks of `operator new` from the moment it is made.
class AllocatedBytes {
public:
    AllocatedBytes();

    std::size_t Count() const;

private:
    std::size_t _start;
};

} // namespace protocol
