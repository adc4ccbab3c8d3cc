/*
 * Makes an instance on demand and hands out the same one until its lifetime ends, unless each
 * request gets its own.
 */
#include "engine/injection/Binding.h"

#include "engine/base/Finally.h"
#include "engine/base/TypeName.h"

#include <stdexcept>

namespace engine {

void* Binding::Get() {
    if (_instance && !(_instanceLifetime && _instanceLifetime->IsOver)) return _instance;
    if (_isMaking) throw std::logic_error(TypeName(_pointerType) + " is needed to make itself");

    _isMaking = true;
    const Finally done([this] { _isMaking = false; });
    try {
        return _make(*this);
    } catch (...) {
        // It may have been remembered before its injection failed; forgetting it makes the next
        // call start afresh instead of returning it half made.
        _instance = nullptr;
        throw;
    }
}

void Binding::Remember(void* instance, std::shared_ptr<Lifetime> lifetime) {
    if (IsPerRequest) return;

    _instance = instance;
    _instanceLifetime = std::move(lifetime);
}

const Binding::Contract* Binding::FindContract(TypeKey type) const {
    for (const Contract& contract : _contracts) {
        if (contract.Type == type) return &contract;
    }
    return nullptr;
}

} // namespace engine
