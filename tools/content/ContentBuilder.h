#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace content {

/// Brings `output` up to date with the sources, and keeps what speeds up the next build in `<output>-cache`.
/// Returns what is wrong with the sources, a line for each file; everything else is built all the same.
std::vector<std::string> Build(const std::filesystem::path& sources, const std::filesystem::path& output);

} // namespace content
