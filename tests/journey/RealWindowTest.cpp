// The real programs in a real window under a virtual X display: what a player gets from ./play.

#include "tests/journey/AskToClose.h"
#include "tests/journey/ChildProgram.h"
#include "tests/support/Harness.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <regex>
#include <thread>
#include <vector>

namespace journey {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

/// Generous, for a loaded machine and the sanitizers.
constexpr auto Patience = 180s;

/// Middles of buttons, as a share of the window's width and height (seen on pictures of the login screen, of the
/// first dialogue and of the land).
constexpr double SignUpX = 0.5, SignUpY = 0.72;
constexpr double GoOnX = 0.5, GoOnY = 0.835;
constexpr double MapX = 0.852, MapY = 0.893;

/// The lines that the newcomer's first dialogue has.
constexpr int FirstDialogueLines = 3;

/// Pixels of the window, as the display holds them.
using Picture = std::vector<std::uint32_t>;

/// The share of pixels that differ.
double ShareChanged(const Picture& before, const Picture& after) {
    if (before.size() != after.size() || before.empty()) return 1;
    std::size_t changed = 0;
    for (std::size_t i = 0; i < before.size(); ++i) changed += (before[i] & 0xFFFFFF) != (after[i] & 0xFFFFFF);
    return static_cast<double>(changed) / static_cast<double>(before.size());
}

/// Runs a command line tool to its end and gives what it printed.
std::string RunTool(const TemporaryFolder& work, std::vector<std::string> arguments,
                    const std::map<std::string, std::string>& environment) {
    const auto output = work.Path() / "tool.txt";
    const std::string program = arguments.front();
    arguments.erase(arguments.begin());
    ChildProgram tool(program, {.Arguments = std::move(arguments), .Environment = environment, .Output = output});
    const auto status = tool.Wait(Patience);
    if (status != 0) throw std::runtime_error(program + " failed: " + ReadFile(output));
    return ReadFile(output);
}

class RealWindowTest : public testing::Test {
protected:
    void StartDisplay() {
        const auto number = work.Path() / "display.txt";
        // The display keeps its screen in a file, from which the test reads what a player would see.
        std::filesystem::create_directories(work.Path() / "screen");
        display.emplace(
            "Xvfb", ChildProgram::Options{.Arguments = {"-displayfd", "3", "-screen", "0", "1600x1000x24", "-nolisten",
                                                        "tcp", "-fbdir", (work.Path() / "screen").string()},
                                          .Output = work.Path() / "xvfb.txt",
                                          .ThirdOutput = number});
        ASSERT_TRUE(WaitUntil(Patience, [&] { return ReadFile(number).ends_with('\n'); }))
            << ReadFile(work.Path() / "xvfb.txt");
        // The system's message bus library, which SDL opens beside a real display, leaks a kilobyte of its own.
        const auto suppressions = work.Write("leaks.txt", "leak:libdbus-1.so\n");
        environment = {{"DISPLAY", ":" + ReadFile(number).substr(0, ReadFile(number).size() - 1)},
                       {"SDL_VIDEODRIVER", "x11"},
                       {"SDL_AUDIODRIVER", "dummy"},
                       {"LSAN_OPTIONS", "suppressions=" + suppressions.string()}};
    }

    void StartServer() {
        const auto output = work.Path() / "server.txt";
        std::filesystem::create_directories(work.Path() / "data/server");
        server.emplace(
            Programs() / "quorvel-server",
            ChildProgram::Options{.Arguments = {"--port", "0", "--content", support::Harness::ContentFolder().string(),
                                                "--data", (work.Path() / "data/server").string()},
                                  .Output = output});
        const std::regex listening("Listening on (\\S+)\n");
        std::string text;
        std::smatch match;
        ASSERT_TRUE(WaitUntil(Patience, [&] {
            text = ReadFile(output);
            return std::regex_search(text, match, listening);
        })) << text;
        address = match[1];
    }

    void StartClient() {
        client.emplace(Programs() / "quorvel",
                       ChildProgram::Options{.Arguments = {"--data", (work.Path() / "data").string(), "--size",
                                                           "1280x720", "--game-server", "ws://" + address + "/",
                                                           "--auth-server", "http://" + address + "/"},
                                             .Environment = environment,
                                             .Output = ClientLog()});
    }

    void WaitForClientToSay(std::string_view line) {
        ASSERT_TRUE(WaitUntil(Patience,
                              [&] {
                                  return ReadFile(ClientLog()).find(line) != std::string::npos ||
                                         client->Wait(0ms).has_value();
                              }) &&
                    !client->Wait(0ms))
            << "The client did not say \"" << line << "\":\n"
            << ReadFile(ClientLog());
    }

    unsigned long ClientWindow() {
        return std::stoul(RunTool(work, {"xdotool", "search", "--name", "^Quorvel$"}, environment));
    }

    struct Geometry {
        int X = 0, Y = 0, Width = 0, Height = 0;
    };

    /// On the display.
    Geometry WindowGeometry() {
        const std::string text =
            RunTool(work, {"xdotool", "getwindowgeometry", "--shell", std::to_string(ClientWindow())}, environment);
        const auto value = [&](const char* name) {
            std::smatch match;
            if (!std::regex_search(text, match, std::regex(std::string(name) + "=(-?\\d+)"))) {
                throw std::runtime_error("No " + std::string(name) + " in " + text);
            }
            return std::stoi(match[1]);
        };
        return {value("X"), value("Y"), value("WIDTH"), value("HEIGHT")};
    }

    /// A point of the window, at a share of its size, as xdotool takes it.
    std::vector<std::string> At(double x, double y) {
        const Geometry window = WindowGeometry();
        return {"mousemove", "--window", std::to_string(ClientWindow()), std::to_string(std::lround(x * window.Width)),
                std::to_string(std::lround(y * window.Height))};
    }

    void Xdotool(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "xdotool");
        RunTool(work, std::move(arguments), environment);
    }

    /// Through the display's pointer, at a share of the window's size.
    void Click(double x, double y) {
        auto arguments = At(x, y);
        arguments.insert(arguments.end(), {"click", "1"});
        Xdotool(std::move(arguments));
    }

    /// With the left button held, in small steps.
    void DragAcross(double fromX, double fromY, double toX, double toY) {
        constexpr int Steps = 10;
        auto press = At(fromX, fromY);
        press.emplace_back("mousedown");
        press.emplace_back("1");
        Xdotool(std::move(press));
        for (int step = 1; step <= Steps; ++step) {
            const double share = static_cast<double>(step) / Steps;
            Xdotool(At(fromX + (toX - fromX) * share, fromY + (toY - fromY) * share));
        }
        Xdotool({"mouseup", "1"});
    }

    /// Towards the player: zooms in.
    void Wheel(double x, double y, int notches) {
        auto arguments = At(x, y);
        arguments.insert(arguments.end(), {"click", "--repeat", std::to_string(notches), "4"});
        Xdotool(std::move(arguments));
    }

    /// The window's part of the display's screen, which Xvfb keeps as an XWD file.
    Picture Grab() {
        const std::string file = ReadFile(work.Path() / "screen/Xvfb_screen0");
        const auto word = [&](std::size_t index) {
            std::uint32_t value = 0;
            for (std::size_t byte = 0; byte < 4; ++byte) {
                value = (value << 8) | static_cast<unsigned char>(file.at(index * 4 + byte));
            }
            return value;
        };
        const std::uint32_t headerSize = word(0), width = word(4), height = word(5), bitsPerPixel = word(11),
                            bytesPerLine = word(12), colours = word(19);
        if (bitsPerPixel != 32) throw std::runtime_error("The display's screen is not of 32-bit pixels");
        const std::size_t pixels = std::size_t{headerSize} + std::size_t{colours} * 12;

        const Geometry window = WindowGeometry();
        Picture picture;
        for (int y = std::max(0, window.Y); y < std::min<int>(static_cast<int>(height), window.Y + window.Height);
             ++y) {
            for (int x = std::max(0, window.X); x < std::min<int>(static_cast<int>(width), window.X + window.Width);
                 ++x) {
                std::uint32_t pixel = 0;
                std::memcpy(&pixel, file.data() + pixels + static_cast<std::size_t>(y) * bytesPerLine + x * 4ul, 4);
                picture.push_back(pixel);
            }
        }
        return picture;
    }

    /// Until what is shown changes no more than its animations do from one moment to the next.
    Picture GrabWhenStill() {
        Picture last = Grab();
        for (int attempt = 0; attempt < 60; ++attempt) {
            std::this_thread::sleep_for(500ms);
            Picture now = Grab();
            if (ShareChanged(last, now) < AnimationsChange) return now;
            last = std::move(now);
        }
        ADD_FAILURE() << "The window never stood still";
        return last;
    }

    /// More than the clouds, smoke and sails of the map change from one moment to the next.
    static constexpr double AnimationsChange = 0.05;

    /// A new player's one click on the login screen, until the land stands.
    void SignUpOnAFreshDisplay() {
        ASSERT_NO_FATAL_FAILURE(StartDisplay());
        ASSERT_NO_FATAL_FAILURE(StartServer());
        StartClient();
        ASSERT_NO_FATAL_FAILURE(WaitForClientToSay("Waiting for the player to sign in"));
        ASSERT_NO_FATAL_FAILURE(Click(SignUpX, SignUpY));
        ASSERT_NO_FATAL_FAILURE(WaitForClientToSay("The land is ready"));
    }

    std::filesystem::path ClientLog() const { return work.Path() / "client.txt"; }

    static std::filesystem::path Programs() { return support::Harness::ContentFolder().parent_path() / "bin"; }

    TemporaryFolder work;
    std::map<std::string, std::string> environment;
    std::string address;
    // The client goes first, then the server, then the display.
    std::optional<ChildProgram> display, server, client;
};

TEST_F(RealWindowTest, OneClickSignsUpAndOpensTheLandAndClosingTheWindowEndsTheGame) {
    ASSERT_NO_FATAL_FAILURE(SignUpOnAFreshDisplay());

    ASSERT_TRUE(AskToClose(environment["DISPLAY"], ClientWindow()));
    EXPECT_EQ(client->Wait(Patience), 0) << ReadFile(ClientLog());
    EXPECT_THAT(ReadFile(ClientLog()), Not(HasSubstr(" error ")));
    server->Signal(SIGTERM);
    EXPECT_EQ(server->Wait(Patience), 0) << ReadFile(work.Path() / "server.txt");
}

TEST_F(RealWindowTest, OnTheWorldMapADragAndTheWheelMoveThePicture) {
    ASSERT_NO_FATAL_FAILURE(SignUpOnAFreshDisplay());

    // The newcomer is greeted first; the map button answers once the greeting has been read.
    for (int line = 0; line < FirstDialogueLines; ++line) {
        GrabWhenStill();
        ASSERT_NO_FATAL_FAILURE(Click(GoOnX, GoOnY));
    }
    GrabWhenStill();
    ASSERT_NO_FATAL_FAILURE(Click(MapX, MapY));
    ASSERT_NO_FATAL_FAILURE(WaitForClientToSay("The map is ready"));
    // The loading screen fades out in half a second once the map stands.
    std::this_thread::sleep_for(2s);

    // From the open country below the camp, where nothing stands.
    const Picture still = GrabWhenStill();
    ASSERT_NO_FATAL_FAILURE(DragAcross(0.55, 0.85, 0.35, 0.75));
    const Picture dragged = GrabWhenStill();
    EXPECT_GT(ShareChanged(still, dragged), 0.5);

    ASSERT_NO_FATAL_FAILURE(Wheel(0.5, 0.5, 3));
    const Picture zoomed = GrabWhenStill();
    EXPECT_GT(ShareChanged(dragged, zoomed), 0.5);

    ASSERT_TRUE(AskToClose(environment["DISPLAY"], ClientWindow()));
    EXPECT_EQ(client->Wait(Patience), 0) << ReadFile(ClientLog());
    EXPECT_THAT(ReadFile(ClientLog()), Not(HasSubstr(" error ")));
}

} // namespace
} // namespace journey
