#pragma once

#include "engine/base/Ambient.h"

#include <memory>
#include <stdexcept>

namespace engine {

namespace detail {
struct NetworkLoop;
}

class NetworkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Carries all sockets forward, on the frame loop's thread and without ever blocking it.
class Network : public Ambient<Network> {
public:
    Network();
    ~Network();

    /// Does a bounded share of the work that is ready and resumes those who wait for it. False when there was none.
    bool Poll();

    /// True while a name is looked up or a connection is made, which goes on without anybody polling. Once this is
    /// false and neither side's poll finds work, a conversation with a server on the same thread has come to rest.
    bool IsConnecting() const;

    const std::shared_ptr<detail::NetworkLoop>& Loop() const { return _loop; }

private:
    std::shared_ptr<detail::NetworkLoop> _loop;
};

} // namespace engine
