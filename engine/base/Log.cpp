/*
 * Filters lines by a global threshold, formats those that pass once, and hands the same text first
 * to the console, if enabled, and then to the listeners of `LineWritten`.
 */
#include "engine/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <array>

namespace engine::log {
namespace {

Level threshold = Level::Info;
bool isConsoleEnabled = true;

void WriteToConsole(Level level, std::string_view line) {
    // Indexed by the value of `Level`, so the order must follow that enum: Warning is 2 and picks
    // warn. Off has no entry.
    static constexpr std::array Levels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                       spdlog::level::err};
    static spdlog::logger console = [] {
        spdlog::logger logger("", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
        // A new spdlog logger starts at info and would swallow debug lines that `threshold` has
        // let through.
        logger.set_level(spdlog::level::debug);
        logger.set_pattern("%T.%e %^%-7l%$ %v");
        return logger;
    }();
    console.log(Levels.at(static_cast<std::size_t>(level)), line);
}

} // namespace

void SetLevel(Level level) {
    threshold = level;
}

bool IsEnabled(Level level) {
    return level >= threshold;
}

Event<Level, std::string_view>& LineWritten() {
    static Event<Level, std::string_view> event;
    return event;
}

void SetConsoleEnabled(bool enabled) {
    isConsoleEnabled = enabled;
}

void Write(Level level, fmt::string_view format, fmt::format_args args) {
    if (!IsEnabled(level)) return;

    fmt::memory_buffer buffer;
    fmt::vformat_to(fmt::appender(buffer), format, args);
    const std::string_view line(buffer.data(), buffer.size());

    if (isConsoleEnabled) WriteToConsole(level, line);
    // The line is a view into the local buffer, so a handler that keeps it must copy it.
    LineWritten().Raise(level, line);
}

} // namespace engine::log
