/*
 * Reads and writes whole files as bytes and derives a 16-digit hex name from a hash of the bytes.
 */
#include "tools/content/Files.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>
#include <thread>

namespace content {

std::string ReadFile(const fs::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error(fmt::format("cannot read {}", file.string()));

    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());

    // The thread's id in the name keeps two threads that write the same file from sharing a draft.
    const fs::path draft =
        fmt::format("{}.{}", file.string(), std::hash<std::thread::id>()(std::this_thread::get_id()));
    std::ofstream stream(draft, std::ios::binary);
    stream << bytes;
    // Closing flushes what is still buffered, so a failed write shows in the stream before the
    // draft replaces the target.
    stream.close();
    if (!stream) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    fs::rename(draft, file);
}

std::string Fingerprint(std::string_view bytes) {
    return fmt::format("{:016x}", std::hash<std::string_view>()(bytes));
}

} // namespace content
