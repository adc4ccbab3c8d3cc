/*
 * Command line for building a content folder and drawing its assets on one sheet. The options fill
 * the settings, the build brings the output folder up to date, and the patterns are then matched
 * against the files found there. Each key goes through the studio, which either checks it or adds
 * its pictures to the sheet. Problems from all these steps gather in one list, which is printed at
 * the end and decides the exit code.
 */
#include "engine/base/Failure.h"
#include "tools/content/ContentBuilder.h"
#include "tools/preview/Studio.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <fnmatch.h>

#include <cmath>
#include <set>

namespace {

namespace fs = std::filesystem;

constexpr int MinCellSize = 128;

// A key is the path below the built folder without its suffix: "units/orc.figure.json" gives
// "units/orc". The set keeps one entry when an object file shares that key, and puts the keys in
// order.
std::set<std::string> KeysIn(const fs::path& built) {
    std::set<std::string> keys;
    for (const auto& entry : fs::recursive_directory_iterator(built)) {
        const std::string file = entry.path().lexically_relative(built).generic_string();
        for (const std::string_view suffix :
             {".sprite.json", ".figure.json", ".object.json", ".transform.json", ".tmj"}) {
            if (file.ends_with(suffix)) keys.insert(file.substr(0, file.size() - suffix.size()));
        }
    }
    return keys;
}

/// A pattern that matches nothing is kept as a key, which either has another form or is then reported as missing.
std::vector<std::string> Expand(const std::vector<std::string>& patterns, const fs::path& built) {
    const auto known = KeysIn(built);
    std::vector<std::string> keys;
    for (const std::string& pattern : patterns) {
        const std::size_t before = keys.size();
        std::ranges::copy_if(known, std::back_inserter(keys),
                             [&](const std::string& key) { return fnmatch(pattern.c_str(), key.c_str(), 0) == 0; });
        if (keys.size() == before) keys.push_back(pattern);
    }
    return keys;
}

// Aims at a roughly square grid. Ten assets on a 1900 pixel sheet need 4 columns, which gives 1900
// / 4 - 32 = 443 pixels. Taking at least one column avoids a division by zero when there are no
// keys.
int FittingCellSize(int sheetWidth, std::size_t count) {
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    return std::max(sheetWidth / std::max(columns, 1) - 32, MinCellSize);
}

} // namespace

int main(int argc, char** argv) try {
    fs::path sources, built, output = "preview.png";
    std::vector<std::string> patterns{"*"};
    std::string background = "#7d9a62";
    bool onlyChecks = false;
    preview::Settings settings;

    CLI::App app("Builds what has changed in a content folder and draws assets on one sheet.");
    app.add_option("content", sources, "The folder of content sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("keys", patterns, "Keys, in which * stands for anything (default: all)");
    app.add_option("-o,--output", output, "The picture to write")->capture_default_str();
    app.add_option("--build", built, "Where to build (default: build/preview/content beside the sources)");
    // One value per flag, so that a key written after the sequence isn't read as another sequence.
    // Repeat the flag for more.
    app.add_option("-s,--sequence", settings.Sequences, "Show frames of this sequence, or of \"all\"")
        ->allow_extra_args(false);
    app.add_option("-f,--frames", settings.Frames, "Frames to show of each sequence")->check(CLI::Range(1, 200));
    app.add_option("-z,--zoom", settings.Zoom, "Pixels per unit (the game shows 0.22 to 1)")
        ->check(CLI::PositiveNumber);
    app.add_option("--cell", settings.CellSize, "Fit each picture into this many pixels")->check(CLI::PositiveNumber);
    app.add_option("--width", settings.SheetWidth, "The sheet's width")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--area", settings.Area, "Show only x,y,width,height, measured from the origin (a map's middle)")
        ->delimiter(',')
        ->expected(4)
        ->allow_extra_args(false);
    app.add_option("--background", background, "The colour behind the pictures")->capture_default_str();
    app.add_flag("-g,--guides", settings.ShowsGuides, "Draw colliders, pivots and markers");
    app.add_flag("--check", onlyChecks, "Only load the assets and report what is wrong");
    // Returns from main here on bad arguments and after printing the help.
    CLI11_PARSE(app, argc, argv);

    // The final 0 keeps a driver that is already set in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The canonical path makes the parent right for relative paths such as "." too:
    // "/game/content" builds into "/game/build/preview/content".
    if (built.empty()) built = fs::canonical(sources).parent_path() / "build/preview/content";
    // Must run before the patterns are expanded, because they are matched against the built files.
    std::vector<std::string> problems = content::Build(sources, built);
    const auto watch =
        engine::UnobservedFailure().Subscribe([&](const std::string& text) { problems.push_back(text); });

    const auto keys = Expand(patterns, built);
    // Zero means that no size was given. Named sequences count as one picture here, because the
    // studio divides the row among their frames itself.
    if (settings.CellSize == 0)
        settings.CellSize = FittingCellSize(settings.SheetWidth, settings.Sequences.empty() ? keys.size() : 1);
    // Has to be set before the studio takes its copy of the settings. Text that doesn't start with
    // a hex number throws and ends the run with 1.
    settings.Background =
        engine::Color::Hex(std::stoul(background.substr(background.starts_with('#') ? 1 : 0), nullptr, 16));

    preview::Studio studio(built, settings);
    preview::ContactSheet sheet(settings.SheetWidth);
    for (const std::string& key : keys) {
        // Caught for each key, so one broken asset doesn't keep the others off the sheet.
        try {
            onlyChecks ? studio.Check(key) : studio.Photograph(key, sheet);
        } catch (const std::exception& error) {
            problems.emplace_back(error.what());
        }
    }

    if (!sheet.IsEmpty()) {
        sheet.SavePng(output);
    } else if (!onlyChecks) {
        problems.emplace_back("there is nothing to show");
    }

    for (const std::string& problem : problems) fmt::print(stderr, "error: {}\n", problem);
    fmt::print("{} asset(s), {} problem(s)\n", keys.size(), problems.size());
    return problems.empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
