// The real programs in a real window under a virtual X display: what a player gets from ./play.

#include "tests/journey/AskToClose.h"
#include "tests/journey/ChildProgram.h"
#include "tests/support/Harness.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <csignal>
#include <regex>

namespace journey {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

/// Generous, for a loaded machine and the sanitizers.
constexpr auto Patience = 180s;

/// The sign-up button's middle, as a share of the window's width and height (seen on a picture of the login screen).
constexpr double SignUpX = 0.5, SignUpY = 0.72;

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
        display.emplace("Xvfb", ChildProgram::Options{.Arguments = {"-displayfd", "3", "-screen", "0", "1600x1000x24",
                                                                    "-nolisten", "tcp"},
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

    /// Through the display's pointer, at a share of the window's size.
    void Click(double x, double y) {
        const std::string window = std::to_string(ClientWindow());
        const std::string geometry = RunTool(work, {"xdotool", "getwindowgeometry", "--shell", window}, environment);
        std::smatch width, height;
        ASSERT_TRUE(std::regex_search(geometry, width, std::regex("WIDTH=(\\d+)")) &&
                    std::regex_search(geometry, height, std::regex("HEIGHT=(\\d+)")))
            << geometry;
        RunTool(work,
                {"xdotool", "mousemove", "--window", window, std::to_string(std::lround(x * std::stoi(width[1]))),
                 std::to_string(std::lround(y * std::stoi(height[1]))), "click", "1"},
                environment);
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
    ASSERT_NO_FATAL_FAILURE(StartDisplay());
    ASSERT_NO_FATAL_FAILURE(StartServer());
    StartClient();

    ASSERT_NO_FATAL_FAILURE(WaitForClientToSay("Waiting for the player to sign in"));
    ASSERT_NO_FATAL_FAILURE(Click(SignUpX, SignUpY));
    ASSERT_NO_FATAL_FAILURE(WaitForClientToSay("The land is ready"));

    ASSERT_TRUE(AskToClose(environment["DISPLAY"], ClientWindow()));
    EXPECT_EQ(client->Wait(Patience), 0) << ReadFile(ClientLog());
    EXPECT_THAT(ReadFile(ClientLog()), Not(HasSubstr(" error ")));
    server->Signal(SIGTERM);
    EXPECT_EQ(server->Wait(Patience), 0) << ReadFile(work.Path() / "server.txt");
}

} // namespace
} // namespace journey
