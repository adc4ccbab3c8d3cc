/*
 * Turns the command line into one Options value and runs the game with it. Describe ties the
 * options to the fields, parsing fills and checks them, and Play adds the folders and locale,
 * builds the engine, starts the game and only then opens the window. Bad usage ends with code 2,
 * while an exception thrown later is printed and ends with EXIT_FAILURE.
 */
#include "app/Game.h"
#include "client/core/state/Version.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/data/Files.h"
#include "engine/drawing/Window.h"
#include "engine/net/Url.h"
#include "engine/platform/FrameLoop.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>
#include <regex>

namespace {

using namespace engine;
namespace fs = std::filesystem;

// Differs from EXIT_FAILURE, which is 1 on Linux, so a script can tell a mistyped command from a
// failed run.
constexpr int UsageError = 2;

// The initial values stand for options that are not given. A folder left empty in Engine is filled
// in by Play.
struct Options {
    client::SettingsOverrides Overrides;
    EngineOptions Engine{.UseSoundDevice = true};
    WindowOptions Window{.Title = "Quorvel"};
    log::Level LogLevel = log::Level::Info;
};

// Accepts 1600x900, since 900 is at least 200 and 1600 at most 8192, but not 100x900. The pattern
// must match the whole text, and its limit of five digits keeps std::stoi from overflowing. A
// refusal may leave the window's fields changed, which does no harm because the parse error ends
// the program.
void ReadSize(const std::string& text, WindowOptions& window) {
    constexpr int Smallest = 200, Largest = 8192;

    std::smatch match;
    if (std::regex_match(text, match, std::regex(R"((\d{1,5})x(\d{1,5}))"))) {
        window.Width = std::stoi(match[1]);
        window.Height = std::stoi(match[2]);
        if (std::min(window.Width, window.Height) >= Smallest && std::max(window.Width, window.Height) <= Largest)
            return;
    }
    throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}", Smallest, Largest));
}

/// Checked while reading the command line, so that a wrong address is told before the sound and the window open.
CLI::Validator AddressOf(bool isWebSocket, const char* schemes) {
    return CLI::Validator(
        [=](const std::string& text) -> std::string {
            auto wrong = fmt::format("{} is not an address with {}", text, schemes);
            try {
                return Url(text).IsWebSocket() == isWebSocket ? std::string() : wrong;
            } catch (const std::invalid_argument&) {
                return wrong;
            }
        },
        "");
}

void Describe(CLI::App& commandLine, Options& options) {
    static const std::map<std::string, log::Level> Levels{{"debug", log::Level::Debug},
                                                          {"info", log::Level::Info},
                                                          {"warning", log::Level::Warning},
                                                          {"error", log::Level::Error},
                                                          {"off", log::Level::Off}};
    const auto addText = [&](const char* name, const char* help, std::function<void(const std::string&)> read) {
        return commandLine.add_option_function<std::string>(name, read, help);
    };

    commandLine.add_option("--game-server", options.Overrides.GameServer, "The game server, ws:// or wss://")
        ->check(AddressOf(true, "ws:// or wss://"))
        ->type_name("URL");
    commandLine.add_option("--auth-server", options.Overrides.AuthServer, "The sign-in server, http:// or https://")
        ->check(AddressOf(false, "http:// or https://"))
        ->type_name("URL");
    commandLine.add_flag("--cheats", options.Overrides.EnableCheats, "Show the developers' cheats");
    commandLine
        .add_option("--content", options.Engine.ContentFolder,
                    "The built content; by default beside the program's folder")
        ->check(CLI::ExistingDirectory)
        ->option_text("FOLDER");
    commandLine
        .add_option("--data", options.Engine.DataFolder,
                    "Where the sign-in and settings are kept; by default ~/.local/share/quorvel")
        ->type_name("FOLDER");
    // The lambda keeps a reference to options and runs during the parse, so options must live
    // until then. What ReadSize throws reaches main as a parse error.
    addText("--size", "The window's size, such as 1600x900", [&](const auto& text) {
        ReadSize(text, options.Window);
    })->type_name("WxH");
    // The check runs before the lambda, so Levels.at always finds its key. Names must match
    // exactly: INFO is refused.
    addText("--log-level", "debug, info (the default, with every message), warning, error or off",
            [&](const auto& name) { options.LogLevel = Levels.at(name); })
        ->check(CLI::IsMember(Levels))
        ->option_text("LEVEL");
    commandLine.set_version_flag("--version", fmt::format("Quorvel {}", client::ApplicationVersion()));
}

// Takes the first variable that is set and not empty, in the POSIX order of precedence. With
// LC_ALL empty and LANG=de_DE.UTF-8 it returns de_DE.UTF-8 unchanged; with none set it returns an
// empty string.
std::string SystemLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(name); value && *value) return value;
    }
    return {};
}

void Play(Options options) {
    auto& setup = options.Engine;
    // For a program at /opt/quorvel/bin/quorvel this gives /opt/quorvel/content. Going through
    // /proc/self/exe makes it independent of the working directory and of symbolic links.
    if (setup.ContentFolder.empty())
        setup.ContentFolder = fs::canonical("/proc/self/exe").parent_path().parent_path() / "content";
    if (setup.DataFolder.empty()) setup.DataFolder = UserDataFolder("quorvel");
    setup.SystemLocale = SystemLocale();
    log::SetLevel(options.LogLevel);

    // The window outlives the engine, but opens last: a wrong address must not flash it.
    std::optional<Window> window;
    // Locals are destroyed in reverse order, so the engine goes first, then the clock it was
    // given, then the window.
    const SystemClock clock;
    Engine engine(setup, clock);
    app::StartGame(options.Overrides);

    window.emplace(options.Window);
    // A missing icon is no error: the window simply opens without it.
    if (const auto* icon = Assets::Current().Load<Sprite>("Sprites/Window/icon")) window->SetIcon(*icon);
    RunInWindow(engine, *window);
}

} // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App commandLine("Quorvel: settle a frontier, raise an army and lead it in battle.", "quorvel");
    Describe(commandLine, options);

    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::Success& answer) {
        // CLI11 reports --help and --version by throwing Success, which derives from ParseError,
        // so this handler must stand first or a request for help would count as bad usage.
        return commandLine.exit(answer);
    } catch (const CLI::ParseError& error) {
        std::cerr << "quorvel: " << error.what() << " (see --help)\n";
        return UsageError;
    }

    Play(std::move(options));
} catch (const std::exception& error) {
    std::cerr << "quorvel: " << error.what() << '\n';
    return EXIT_FAILURE;
}
