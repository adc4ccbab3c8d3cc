/*
 * Makes an object from a catalogue template one frame after the handle is created, and ties both
 * the making and the object to that handle. The request owns the running task and the finished
 * instance, so resetting it ends whichever of the two exists.
 */
#include "engine/assets/AssetHandle.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/scene/Object.h"

namespace engine {

struct InstanceHandle::Request : Owner {
    ~Request() {
        // Goes first, so that a making still under way is cancelled and cannot resume to write
        // into a request that is gone.
        EndLifetime();
        if (Instance) Instance->Destroy();
    }

    Task<Handle<Object>> Make(std::string key, Object* parent, ProgressCallback progress) {
        // A handle dropped before the next frame makes nothing. The parent is held by plain
        // pointer and must live until then.
        co_await NextFrame();
        const Handle<Object> made = Assets::Current().Require<ObjectTemplate>(key).Instantiate(*parent);
        Instance = made;
        Report(progress, 1);
        co_return made;
    }

    Handle<Object> Instance;
    std::optional<Task<Handle<Object>>> Making;
};

// Defaulted here, where Request is complete, as the unique_ptr needs to destroy it.
InstanceHandle::InstanceHandle() = default;
InstanceHandle::InstanceHandle(InstanceHandle&&) noexcept = default;
InstanceHandle& InstanceHandle::operator=(InstanceHandle&&) noexcept = default;
InstanceHandle::~InstanceHandle() = default;

InstanceHandle::InstanceHandle(std::string key, Object& parent, ProgressCallback progress)
    : _request(std::make_unique<Request>()) {
    _request->Making = _request->Make(std::move(key), &parent, std::move(progress));
}

void InstanceHandle::Release() {
    _request.reset();
}

Object* InstanceHandle::Get() const {
    return _request ? _request->Instance.Get() : nullptr;
}

Task<Handle<Object>> InstanceHandle::AsTask() const {
    if (!_request) throw Cancelled();
    return *_request->Making;
}

} // namespace engine
