/*
 * Starts the built program through a shell with bad options and checks that it stops with a
 * failure and a single line of complaint.
 */
#include "tests/support/Harness.h"
#include "tests/support/TemporaryFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdio>

namespace {

using testing::AllOf;
using testing::HasSubstr;

/// Runs the real program, with no way to open a window or to play a sound, which it would report. Returns its exit
/// status and all that it printed.
std::pair<int, std::string> RunProgram(std::string_view arguments) {
    const TemporaryFolder data;
    const auto program = support::Harness::ContentFolder().parent_path() / "bin/quorvel";
    // The paths are quoted but the arguments are not, so the shell splits "--size 1600" into two
    // words. Error output joins the pipe.
    const auto command = fmt::format("SDL_VIDEODRIVER=none SDL_AUDIODRIVER=none '{}' --data '{}' {} 2>&1",
                                     program.string(), data.Path().string(), arguments);

    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    // The int keeps EOF apart from a byte of value 255.
    for (int c = 0; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
    // The pipe has been read to its end before pclose waits for the program, so a long output
    // cannot block it.
    return {pclose(pipe), output};
}

TEST(CommandLine, ABadOptionOrAddressGivesOneClearLineAndFails) {
    const std::pair<const char*, const char*> cases[] = {
        {"--nonsense", "--nonsense"},
        {"--size 1600", "WxH"},
        {"--size 0x0", "WxH"},
        {"--log-level loud", "loud"},
        {"--content /no/such/folder", "/no/such/folder"},
        {"--game-server example.com", "example.com"},
        {"--game-server https://example.com/", "ws://"},
        {"--auth-server wss://example.com/", "http://"},
    };
    for (const auto& [arguments, complaint] : cases) {
        const auto [status, output] = RunProgram(arguments);
        EXPECT_NE(status, 0) << arguments;
        // The pattern has to match the whole output, so a further line, such as a report about the
        // missing window, would fail the case.
        EXPECT_THAT(output, AllOf(testing::MatchesRegex("quorvel: [^\n]*\n"), HasSubstr(complaint)));
    }
}

} // namespace
