#pragma once

#include <stdexcept>
#include <utility>

namespace engine {

/// Base of the few engine services that exist once while the engine runs and are needed everywhere.
template <class T>
class Ambient {
public:
    static T& Current() {
        if (!_current) throw std::logic_error("An engine service was used while no engine is running");
        return static_cast<T&>(*_current);
    }

    static T* CurrentOrNull() { return static_cast<T*>(_current); }

private:
    friend T;

    Ambient(const Ambient&) = delete;
    Ambient& operator=(const Ambient&) = delete;

    Ambient() : _previous(std::exchange(_current, this)) {}
    ~Ambient() { _current = _previous; }

    static inline Ambient* _current = nullptr;
    Ambient* _previous;
};

} // namespace engine
