#pragma once

#include "engine/base/Event.h"

#include <fmt/core.h>

#include <string_view>

namespace engine::log {

enum class Level { Debug, Info, Warning, Error, Off };

void SetLevel(Level level);

/// Ask before building the arguments of a costly line.
bool IsEnabled(Level level);

/// Raised for every line that the level lets through.
Event<Level, std::string_view>& LineWritten();

/// Lines go to the standard error stream unless this is switched off.
void SetConsoleEnabled(bool enabled);

void Write(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, format, fmt::make_format_args(args...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, format, fmt::make_format_args(args...));
}

} // namespace engine::log
