/*
 * Starts a program with its output redirected to files, then follows it by polling. The
 * constructor spawns the child, Wait reaps it through WaitUntil and stores the result in _status,
 * and Signal and the destructor read _status to tell whether the process is still theirs to
 * signal.
 */
#include "tests/journey/ChildProgram.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace journey {

namespace {

constexpr std::chrono::milliseconds PollingPause{20};

std::vector<std::string> EnvironmentWith(const std::map<std::string, std::string>& changes) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text(*entry);
        // An inherited entry whose name is in the changes is dropped here, so each changed name
        // appears once: with HOME changed to /tmp, HOME=/root is skipped and HOME=/tmp is added
        // below.
        if (!changes.contains(std::string(text.substr(0, text.find('='))))) result.emplace_back(text);
    }
    for (const auto& [name, value] : changes) result.push_back(std::string(name).append("=").append(value));
    return result;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts) pointers.push_back(text.data());
    // The argument and environment arrays must end in a null pointer. The pointers borrow from the
    // strings, which have to outlive them unchanged.
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

ChildProgram::ChildProgram(const std::filesystem::path& program, const Options& options) {
    std::vector<std::string> arguments{program.string()};
    arguments.insert(arguments.end(), options.Arguments.begin(), options.Arguments.end());
    std::vector<std::string> environment = EnvironmentWith(options.Environment);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, options.Output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    // Must follow the opening of standard output. Sharing that descriptor gives both streams one
    // file offset, so neither overwrites the other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    if (options.ThirdOutput)
        posix_spawn_file_actions_addopen(&actions, 3, options.ThirdOutput->c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    const int error = posix_spawnp(&_pid, arguments[0].c_str(), &actions, nullptr, Pointers(arguments).data(),
                                   Pointers(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("Cannot start " + program.string() + ": " + std::strerror(error));
}

ChildProgram::~ChildProgram() {
    if (_status) return;

    Signal(SIGKILL);
    // Reaps the killed child so that no zombie stays behind, and repeats only when a signal
    // interrupts the wait.
    while (waitpid(_pid, nullptr, 0) < 0 && errno == EINTR) {
    }
}

std::optional<int> ChildProgram::Wait(std::chrono::milliseconds timeOut) {
    WaitUntil(timeOut, [this] {
        int status = 0;
        if (waitpid(_pid, &status, WNOHANG) != _pid) return false;
        // Setting this also marks the child as reaped. From then on the system may reuse its pid,
        // so Signal and the destructor leave it alone.
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return true;
    });
    return _status;
}

void ChildProgram::Signal(int signal) const {
    if (!_status) kill(_pid, signal);
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

bool WaitUntil(std::chrono::milliseconds timeOut, const std::function<bool()>& isDone) {
    const auto deadline = std::chrono::steady_clock::now() + timeOut;
    while (!isDone()) {
        // The deadline is checked after the question, so even a zero time-out asks once.
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(PollingPause);
    }
    return true;
}

} // namespace journey
