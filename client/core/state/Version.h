/*
 * Declares the one accessor for the application's version text.
 */
#pragma once

#include <string_view>

namespace client {

std::string_view ApplicationVersion();

} // namespace client
