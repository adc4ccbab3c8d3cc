/*
 * Throws the error for reaching through an empty handle, with the pointer type in its message.
 */
#include "engine/base/Handle.h"

#include "engine/base/TypeName.h"

#include <stdexcept>

namespace engine::detail {

void ThrowEmptyHandle(const std::type_info& pointerType) {
    throw std::logic_error("Reached through an empty handle: " + TypeName(pointerType));
}

} // namespace engine::detail
