/*
 * Looks up bindings and ends the services made through them. A lookup searches this container
 * before its parent, and the chosen binding supplies the instance. Services sit in the order they
 * were added, which disposal and destruction both walk backwards.
 */
#include "engine/injection/Container.h"

#include "engine/base/Failure.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Template.h"

#include <stdexcept>

namespace engine {

Container::~Container() {
    Dispose();
    while (!_services.empty()) _services.pop_back();
}

void Container::CreateNonLazy() {
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        if (_bindings[i].IsNonLazy) _bindings[i].Get();
    }
}

void Container::StopTasks() {
    for (std::size_t i = 0; i < _services.size(); ++i) {
        if (const Owner* owner = _services[i].AsOwner) owner->GetLifetime()->Stop();
    }
}

void Container::Dispose() {
    for (std::size_t i = _services.size(); i-- > 0;) {
        const Service service = _services[i];
        // Cleared before the call, so that the destructor's own pass does not dispose the service
        // a second time.
        _services[i].Dispose = nullptr;
        if (service.Dispose) RunGuarded([&] { service.Dispose(service.Instance.get()); });
        if (service.AsOwner) service.AsOwner->EndLifetime();
    }
    EndLifetime();
}

void* Container::Find(TypeKey type, std::string_view id, TypeKey consumer) {
    // A binding for this very consumer wins over a general one, and a later binding over an earlier.
    Binding* best = nullptr;
    for (Binding& binding : _bindings) {
        if (!binding.Serves(type) || binding.Id != id) continue;
        // With a general binding A, then B only for X, then a general C, X gets B and the others
        // get C.
        if (binding.OnlyFor ? binding.OnlyFor == consumer : !best || !best->OnlyFor) best = &binding;
    }

    // A match here hides the parent's bindings, even one meant for this consumer.
    if (best) return best->GetAs(type);
    return _parent ? _parent->Find(type, id, consumer) : nullptr;
}

void Container::Build(const std::function<void()>& build) {
    BuildTogether(build);
}

void Container::ThrowUnbound(const std::type_info& pointerType, std::string_view id) {
    const std::string withId = id.empty() ? "" : " with the id " + std::string(id);
    throw std::logic_error("Nothing is bound as " + TypeName(pointerType) + withId);
}

} // namespace engine
