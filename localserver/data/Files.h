#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace localserver {

std::string ReadFile(const std::filesystem::path& path);

/// Replaces the file in one step, so that a kill leaves either the old text or the new. Only its owner may read it.
void ReplaceFile(const std::filesystem::path& path, std::string_view text);

} // namespace localserver
