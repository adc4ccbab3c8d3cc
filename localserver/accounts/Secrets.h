#pragma once

#include <string>
#include <string_view>

namespace localserver {

/// 256 random bits in hexadecimal, for a token or a session key.
std::string NewSecret();

/// What is stored in place of a secret.
std::string HashOf(std::string_view secret);

} // namespace localserver
