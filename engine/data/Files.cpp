/*
 * Turns keys into paths, reads and lists files, finds the user's data folder, and replaces files
 * by way of a temporary neighbour.
 */
#include "engine/data/Files.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

std::optional<fs::path> PathBelow(const fs::path& root, std::string_view key) {
    // As unsigned values, the bytes of UTF-8 text above 127 are not mistaken for control
    // characters.
    const auto isForbidden = [](unsigned char c) { return c < ' ' || c == '\\' || c == ':'; };
    if (key.empty() || key.starts_with('/') || std::ranges::any_of(key, isForbidden)) return std::nullopt;

    const fs::path relative(key);
    for (const auto& step : relative) {
        // A path that ends in a slash has an empty last step, so "Sprites/" is refused just as
        // "Sprites/../x" is.
        if (step.empty() || step == "." || step == "..") return std::nullopt;
    }
    return root / relative;
}

std::optional<std::string> ReadFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;

    std::string content(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    // Fails if the file could not be opened or has shrunk since it was measured. An empty file
    // gives an empty string, not nothing.
    if (!stream.read(content.data(), std::ssize(content))) return std::nullopt;
    return content;
}

std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view suffix) {
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error) && entry.path().string().ends_with(suffix)) files.push_back(entry.path());
    }
    // directory_iterator promises no order of its own.
    std::ranges::sort(files);
    return files;
}

void WritePrivateFile(const fs::path& file, std::string_view content) {
    // create_directories returns true only if it made a folder, so one that already existed keeps
    // its permissions.
    if (file.has_parent_path() && fs::create_directories(file.parent_path())) {
        fs::permissions(file.parent_path(), fs::perms::owner_all);
    }

    // mkstemp makes the file private from its first moment.
    std::string temporary = file.string() + ".XXXXXX";
    const int descriptor = mkstemp(temporary.data());
    const std::unique_ptr<FILE, int (*)(FILE*)> stream(descriptor < 0 ? nullptr : fdopen(descriptor, "wb"), fclose);

    // The order matters: the content is flushed and synced to disk before rename puts it in place
    // of the old file, and the first step to fail skips the rest. Lying in the same folder keeps
    // both names on one file system, which rename needs.
    const bool isWritten = stream && std::fwrite(content.data(), 1, content.size(), stream.get()) == content.size() &&
                           std::fflush(stream.get()) == 0 && fsync(descriptor) == 0 &&
                           std::rename(temporary.c_str(), file.c_str()) == 0;
    if (isWritten) return;

    // Kept at once, as the clean-up calls may change errno.
    const int reason = errno;
    // If fdopen failed, no stream owns the descriptor, so it is closed by hand.
    if (descriptor >= 0 && !stream) close(descriptor);
    if (descriptor >= 0) std::remove(temporary.c_str());
    throw std::system_error(reason, std::generic_category(), "Cannot write " + file.string());
}

fs::path UserDataFolder(std::string_view application) {
    // A relative XDG_DATA_HOME is passed over in favour of HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / application;
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share" / application;
    throw std::runtime_error("There is no folder for the user's data: HOME is not set");
}

} // namespace engine
