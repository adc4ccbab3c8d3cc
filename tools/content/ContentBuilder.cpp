/*
 * Brings an output folder up to date in one run: it scans the sources, reads the drawings in
 * parallel, groups them into atlases, skips those whose receipt still matches, renders and writes
 * the rest, and deletes what is no longer produced. Errors are gathered by file, so one bad
 * drawing does not stop the others. The order of the phases matters: grouping keeps pointers into
 * _drawings, which must not grow afterwards, and the clean-up needs the complete _written and
 * _cached sets. A lock on the cache folder covers the whole run.
 */
#include "tools/content/ContentBuilder.h"

#include "engine/base/Finally.h"
#include "tools/content/Atlas.h"

#include <boost/json/parse.hpp>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

namespace content {

namespace {

/// Raise it when the same sources give different results.
constexpr std::string_view FormatVersion = "1";

// A sprite with more pixels than this gets an atlas of its own: 2048 × 512 is exactly the limit
// and still shares, 2048 × 513 does not.
constexpr int MaxSharedPixels = 1024 * 1024;

struct FolderSettings {
    /// Empty for a texture to each drawing.
    std::string Atlas;
    float Scale = 1;
};

struct Source {
    fs::path File;
    FolderSettings Settings;
    std::optional<Drawing> Read;
};

struct Atlas {
    std::string Name;
    std::vector<RenderedDrawing> Drawings;
    std::string Fingerprint;
};

std::vector<std::string> ReadLines(const fs::path& file) {
    std::vector<std::string> lines;
    // A missing file counts as empty, so a first build finds no receipts and nothing to remove.
    std::istringstream text(fs::exists(file) ? ReadFile(file) : "");
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}

void WriteLines(const fs::path& file, const auto& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    WriteFile(file, text);
}

// Workers take the next index from a shared counter, so a slow item does not hold up a fixed share
// of the others. The threads join when `workers` goes out of scope, so the call returns once all
// items are done. `work` must not throw, since an exception that leaves a thread ends the program;
// callers wrap theirs in Try.
template <class Item>
void InParallel(std::vector<Item>& items, auto work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers(
        std::min<std::size_t>(items.size(), std::max(1u, std::thread::hardware_concurrency())));
    for (auto& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t i = next++; i < items.size(); i = next++) work(items[i]);
        });
    }
}

class Builder {
public:
    Builder(fs::path sources, fs::path output, fs::path cache)
        : _sources(std::move(sources)), _output(std::move(output)), _cache(std::move(cache)) {}

    std::vector<std::string> Run() {
        Scan({}, {});
        InParallel(_drawings, [this](Source& source) {
            Try(source.File, [&] { source.Read = Drawing::Read(_sources, source.File, source.Settings.Scale); });
        });

        std::vector<Atlas> atlases = GroupIntoAtlases();
        std::erase_if(atlases, [this](const Atlas& atlas) { return KeepIfCurrent(atlas); });
        Render(atlases);
        InParallel(atlases, [this](Atlas& atlas) { Try(atlas.Name, [&] { Write(atlas); }); });

        RemoveLeftovers();
        std::ranges::sort(_problems);
        return _problems;
    }

private:
    bool Try(const fs::path& file, const std::function<void()>& work) {
        try {
            work();
            return true;
        } catch (const std::exception& error) {
            // Any lock that the work held was released by unwinding before this point, so taking
            // the same mutex here cannot deadlock.
            const std::lock_guard lock(_mutex);
            _problems.push_back(fmt::format("{}: {}", file.generic_string(), error.what()));
            return false;
        }
    }

    void Scan(const fs::path& folder, FolderSettings settings) {
        // A top-level folder names its own atlas: "ui" gives the atlas "ui", and "ui/icons"
        // inherits it. An atlas set in the root's _folder.json therefore reaches only the drawings
        // directly in the root, while its scale is passed down.
        if (!folder.has_parent_path()) settings.Atlas = folder.generic_string();
        if (const fs::path file = folder / "_folder.json"; fs::exists(_sources / file)) {
            Try(file, [&] { ReadSettings(file, settings); });
        }

        // Directory order is unspecified; the set sorts it, which keeps an atlas's chained
        // fingerprint equal from build to build.
        for (const fs::path& entry : std::set<fs::path>(fs::directory_iterator(_sources / folder), {})) {
            const std::string name = entry.filename().string();
            const fs::path file = folder / name;
            // Skipped files can still lend elements to a drawing, because Borrower opens them by
            // path.
            if (name.starts_with('_') || name.starts_with('.') || name == "CMakeLists.txt") continue;

            if (fs::is_directory(entry)) {
                Scan(file, settings);
            } else if (file.extension() == ".svg") {
                _drawings.push_back({.File = file, .Settings = settings});
            } else {
                Try(file, [&] { Copy(file); });
            }
        }
    }

    void ReadSettings(const fs::path& file, FolderSettings& settings) const {
        const auto json =
            boost::json::parse(ReadFile(_sources / file), {}, {.allow_comments = true, .allow_trailing_commas = true});
        for (const auto& [name, value] : json.as_object()) {
            if (name == "atlas") {
                settings.Atlas = value.as_string();
            } else if (name == "scale") {
                settings.Scale = value.to_number<float>();
            } else {
                throw std::runtime_error(fmt::format("\"{}\" is no setting", std::string(name)));
            }
        }
    }

    void Copy(const fs::path& file) {
        const fs::path from = _sources / file, to = _output / file;
        // Recorded before copying, so that a failed copy does not make RemoveLeftovers delete the
        // earlier output.
        _written.insert(file.generic_string());
        if (fs::exists(to) && fs::last_write_time(to) == fs::last_write_time(from)) return;

        WriteFile(to, ReadFile(from));
        fs::last_write_time(to, fs::last_write_time(from));
    }

    std::vector<Atlas> GroupIntoAtlases() {
        std::map<std::string, Atlas> byName;
        for (const Source& source : _drawings) {
            if (!source.Read) continue;

            const Drawing& drawing = *source.Read;
            const bool standsAlone = !drawing.IsFigure && drawing.Width * drawing.Height > MaxSharedPixels;
            Atlas& atlas = byName[standsAlone || source.Settings.Atlas.empty() ? drawing.Key : source.Settings.Atlas];
            atlas.Drawings.push_back({.Source = &drawing});
            atlas.Fingerprint = Fingerprint(atlas.Fingerprint + drawing.Fingerprint);
            _cached.insert(CacheFile(drawing));
        }

        std::vector<Atlas> atlases;
        for (auto& [name, atlas] : byName) {
            atlas.Name = name;
            _cached.insert(Receipt(atlas));
            atlases.push_back(std::move(atlas));
        }
        return atlases;
    }

    // The version is part of the name, here and in Receipt, so raising it orphans the old cache
    // files and RemoveLeftovers deletes them.
    fs::path CacheFile(const Drawing& drawing) const {
        return _cache / fmt::format("{}.{}.pixels", drawing.Fingerprint, FormatVersion);
    }

    /// Holds the fingerprint that the atlas was last written with, and then the files that came of it.
    fs::path Receipt(const Atlas& atlas) const {
        // The name is hashed because it may be a path with slashes.
        return _cache / fmt::format("{}.{}.atlas", Fingerprint(atlas.Name), FormatVersion);
    }

    bool KeepIfCurrent(const Atlas& atlas) {
        const auto lines = ReadLines(Receipt(atlas));
        const auto exists = [this](const std::string& file) { return fs::exists(_output / file); };
        if (lines.empty() || lines[0] != atlas.Fingerprint || !std::all_of(lines.begin() + 1, lines.end(), exists)) {
            // Dropped before the atlas is rewritten, so that a build that stops halfway leaves no
            // receipt and the next one does this atlas again.
            fs::remove(Receipt(atlas));
            return false;
        }

        _written.insert(lines.begin() + 1, lines.end());
        return true;
    }

    void Render(std::vector<Atlas>& atlases) {
        std::vector<RenderedDrawing*> drawings;
        for (Atlas& atlas : atlases) {
            for (RenderedDrawing& drawing : atlas.Drawings) drawings.push_back(&drawing);
        }

        InParallel(drawings, [this](RenderedDrawing* drawing) {
            const Drawing& source = *drawing->Source;
            if (!Try(source.File, [&] { drawing->Cutouts = CutOut(source, CacheFile(source)); }))
                drawing->Source = nullptr;
        });
    }

    void Write(Atlas& atlas) {
        const bool isWhole = std::erase_if(atlas.Drawings, [](const auto& drawing) { return !drawing.Source; }) == 0;
        std::vector<std::string> files = WriteAtlas(atlas.Name, atlas.Drawings, _output);

        const std::lock_guard lock(_mutex);
        _written.insert(files.begin(), files.end());
        files.insert(files.begin(), atlas.Fingerprint);
        // Without a receipt the next build tries the failed drawings again; the others can then
        // come from their cached pixels.
        if (isWhole) WriteLines(Receipt(atlas), files);
    }

    /// Only files that an earlier build wrote are removed from the output.
    void RemoveLeftovers() {
        const fs::path list = _cache / "written";
        for (const std::string& file : ReadLines(list)) {
            if (!_written.contains(file)) fs::remove(_output / file);
        }
        WriteLines(list, _written);

        // The listing is taken in full before anything is deleted, since it is unspecified what an
        // iterator sees of a folder that changes under it.
        for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(_cache), {})) {
            const bool isOurs = file.extension() == ".pixels" || file.extension() == ".atlas";
            if (isOurs && !_cached.contains(file)) fs::remove(file);
        }
    }

    fs::path _sources;
    fs::path _output;
    fs::path _cache;
    std::vector<Source> _drawings;
    std::set<fs::path> _cached;

    // Guards _written and _problems while workers run. Scan and KeepIfCurrent touch _written
    // without it, as no workers are running then.
    std::mutex _mutex;
    std::set<std::string> _written;
    std::vector<std::string> _problems;
};

} // namespace

std::vector<std::string> Build(const fs::path& sources, const fs::path& output) {
    fs::create_directories(output);
    // canonical needs an existing folder, hence the order. It also drops a trailing slash, so
    // "out/" gives "out-cache" beside it.
    const fs::path cache = fs::canonical(output) += "-cache";
    fs::create_directories(cache);

    // Two builds of one folder take turns.
    const int lock = open(cache.c_str(), O_RDONLY | O_CLOEXEC);
    const engine::Finally unlock([lock] { close(lock); });
    flock(lock, LOCK_EX);

    return Builder(sources, output, cache).Run();
}

} // namespace content
