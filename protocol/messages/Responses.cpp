/*
 * Gives the response variant its defaulted special members; a response made without a value holds
 * an `ErrorResponse` whose code is `Unknown`.
 */
#include "protocol/messages/Responses.h"

namespace EVCommon {

IResponse::IResponse() = default;
IResponse::IResponse(const IResponse&) = default;
IResponse::IResponse(IResponse&&) noexcept = default;
IResponse& IResponse::operator=(const IResponse&) = default;
IResponse& IResponse::operator=(IResponse&&) noexcept = default;
IResponse::~IResponse() = default;

} // namespace EVCommon
