#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace Ember::Log {

/// `Fault` is a defect of the game itself (an escaped exception, a missing asset); it fails a test.
enum class Level { Debug, Info, Warning, Error, Fault };

void Write(Level level, fmt::string_view format, fmt::format_args arguments);

/// Lines below this level are not printed. Starts at `Warning`.
void SetConsoleLevel(Level level);

/// Lets a test see every line, printed or not. May be called from any thread, but never from two at once.
using Observer = std::function<void(Level, std::string_view)>;
void SetObserver(Observer observer);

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
template <class... Args>
void Fault(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Fault, format, fmt::make_format_args(args...));
}

/// Logs an exception as a fault of the code in class `culprit`.
void Escaped(const std::exception& error, const std::type_info& culprit);

/// Runs a callback so that an exception leaving it is logged and the frame goes on.
template <class Action>
void Guard(const std::type_info& culprit, Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Escaped(error, culprit);
    }
}

}  // namespace Ember::Log
