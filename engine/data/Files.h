#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The place of a key such as "Sprites/Unit/scout" below `root`; nothing for a key that could lead anywhere else.
/// Keys come from the server, so every key goes through here before it meets the file system.
std::optional<std::filesystem::path> PathBelow(const std::filesystem::path& root, std::string_view key);

/// Nothing when the path is not a regular file that can be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// The files directly in the folder whose names end in `suffix`, sorted by name; none when there is no such folder.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, std::string_view suffix);

/// Replaces the file in one step with one that only its owner can read, making its folder if need be.
/// Throws `std::system_error`; the old file is then unchanged.
void WritePrivateFile(const std::filesystem::path& file, std::string_view content);

/// Where the user's files for the application belong. The folder need not exist yet.
std::filesystem::path UserDataFolder(std::string_view application);

} // namespace engine
