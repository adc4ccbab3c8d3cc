/*
 * Creates a uniquely named directory on construction, writes test files into it and deletes the
 * whole tree on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

/// A new, empty folder that goes with this object.
class TemporaryFolder {
public:
    TemporaryFolder() {
        auto name = (std::filesystem::temp_directory_path() / "quorvel-XXXXXX").string();
        // `mkdtemp` replaces the six X's in place, so `name` holds the real path only after this
        // call.
        if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make a temporary folder");
        _path = name;
    }

    // A copy would delete the folder while the other object still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    ~TemporaryFolder() {
        // With an error code the removal does not throw a filesystem error out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& Path() const { return _path; }

    std::filesystem::path Write(const std::filesystem::path& name, std::string_view content) const {
        const auto file = _path / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
        return file;
    }

private:
    std::filesystem::path _path;
};
