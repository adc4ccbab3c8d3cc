#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace journey {

/// A program run beside the test, whose output goes to a file. One that is still running when this goes is killed,
/// so that a failed test leaves nothing behind.
class ChildProgram {
public:
    struct Options {
        std::vector<std::string> Arguments;
        /// Set on top of the test's own environment.
        std::map<std::string, std::string> Environment;
        /// Both the standard output and the standard error go here.
        std::filesystem::path Output;
        /// Given to the program as its descriptor 3, where one is asked for.
        std::optional<std::filesystem::path> ThirdOutput;
    };

    /// Throws if the program cannot be started.
    ChildProgram(const std::filesystem::path& program, const Options& options);
    ~ChildProgram();

    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    /// Its exit status, or -1 if a signal ended it; nothing if it still runs after the time-out.
    std::optional<int> Wait(std::chrono::milliseconds timeOut);

    void Signal(int signal) const;

private:
    pid_t _pid = -1;
    std::optional<int> _status;
};

/// Reads a whole file; empty if there is none yet.
std::string ReadFile(const std::filesystem::path& file);

/// Asks again every few milliseconds until the answer is yes or the time is up.
bool WaitUntil(std::chrono::milliseconds timeOut, const std::function<bool()>& isDone);

} // namespace journey
