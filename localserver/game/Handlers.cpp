/*
 * Routes a request to the Handle overload for its type, chosen at compile time, and refuses types
 * that have none.
 */
#include "localserver/game/Handlers.h"

namespace localserver {

void HandleRequest(Visit& visit, const IRequest& request) {
    const auto handle = [&](const auto& message) {
        if constexpr (requires { Handle(visit, message); }) {
            Handle(visit, message);
        } else {
            Require(false, "No client sends this request");
        }
    };
    std::visit(handle, request);
}

} // namespace localserver
