#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Failure.h"
#include "engine/base/Handle.h"
#include "engine/tasks/Progress.h"
#include "engine/tasks/Scheduler.h"

namespace engine {

class Object;

/// Holds one load from the catalogue. Releasing it, dropping it or putting another in its place cancels those who
/// still await it, so a superseded load never arrives.
template <class T>
class [[nodiscard]] AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(std::string key) : _request(std::make_unique<Request>(std::move(key))) {}

    bool IsValid() const { return _request != nullptr; }
    void Release() { _request.reset(); }

    /// Finishes the load at once. Null if the asset is missing or the handle released.
    const T* WaitForCompletion() const { return _request ? Assets::Current().Load<T>(_request->Key) : nullptr; }

    /// `co_await handle` gives the asset in the next frame, or fails.
    Task<const T*> AsTask() const {
        if (!_request) throw Cancelled();
        return Deliver(_request.get());
    }

private:
    struct Request : Owner {
        explicit Request(std::string key) : Key(std::move(key)) {}
        ~Request() { EndLifetime(); }

        std::string Key;
    };

    static Task<const T*> Deliver(Request* request) {
        co_await NextFrame();
        co_return &Assets::Current().Require<T>(request->Key);
    }

    std::unique_ptr<Request> _request;
};

/// Holds an object made from the catalogue. Releasing it, dropping it or putting another in its place destroys the
/// object at the end of the frame, or cancels its making.
class [[nodiscard]] InstanceHandle {
public:
    InstanceHandle();
    InstanceHandle(std::string key, Object& parent, ProgressCallback progress);
    InstanceHandle(InstanceHandle&&) noexcept;
    InstanceHandle& operator=(InstanceHandle&&) noexcept;
    ~InstanceHandle();

    bool IsValid() const { return _request != nullptr; }
    void Release();

    /// Null until the object has been made, and after it has gone.
    Object* Get() const;

    /// `co_await handle` gives the object.
    Task<Handle<Object>> AsTask() const;

private:
    struct Request;

    std::unique_ptr<Request> _request;
};

} // namespace engine
