/*
 * Reads whole files, and replaces them by way of a synced draft that is renamed over the old file.
 */
#include "localserver/data/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

namespace localserver {

std::string ReadFile(const std::filesystem::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw std::system_error(errno, std::generic_category(), "Cannot read " + path.string());

    std::ostringstream text;
    // An empty file sets the failbit of the text stream here, but the result is still an empty
    // string.
    text << file.rdbuf();
    return std::move(text).str();
}

void ReplaceFile(const std::filesystem::path& path, std::string_view text) {
    const std::string draft = path.string() + ".new";
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    // The sync has to come before the rename, or a power loss could leave the final name on text
    // that never reached the disk.
    const bool isWritten = file >= 0 && write(file, text.data(), text.size()) == std::ssize(text) && fsync(file) == 0;
    // Kept now, since close may change errno.
    const int error = errno;
    if (file >= 0) close(file);
    if (!isWritten) throw std::system_error(error, std::generic_category(), "Cannot write " + draft);

    // The draft lies in the same folder, and so a rename can swap it in as one step.
    std::filesystem::rename(draft, path);
}

} // namespace localserver
