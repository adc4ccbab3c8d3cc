#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace content {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file);

/// Makes the folders that it needs. A reader never sees half a file.
void WriteFile(const fs::path& file, std::string_view bytes);

/// A short name that changes whenever the bytes do.
std::string Fingerprint(std::string_view bytes);

} // namespace content
