/*
 * Gives the request variant its defaulted special members; a request made without a value holds a
 * `PingRequest`, the first alternative.
 */
#include "protocol/messages/Requests.h"

namespace EVCommon {

IRequest::IRequest() = default;
IRequest::IRequest(const IRequest&) = default;
IRequest::IRequest(IRequest&&) noexcept = default;
IRequest& IRequest::operator=(const IRequest&) = default;
IRequest& IRequest::operator=(IRequest&&) noexcept = default;
IRequest::~IRequest() = default;

} // namespace EVCommon
