#pragma once

#include "protocol/messages/MessageEnums.h"

#include <stdexcept>

namespace localserver {

/// The rules do not allow a request. A handler makes all its checks before its first change, so nothing has changed.
class Refusal : public std::runtime_error {
public:
    Refusal(const std::string& reason, EVCommon::NetworkException code) : std::runtime_error(reason), Code(code) {}

    EVCommon::NetworkException Code;
};

template <class Condition>
void Require(const Condition& condition, const char* otherwise,
             EVCommon::NetworkException code = EVCommon::NetworkException::Unknown) {
    if (!condition) throw Refusal(otherwise, code);
}

} // namespace localserver
