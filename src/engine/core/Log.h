#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

/// Debug messages are heard, but printed only once the printed level is lowered to them.
enum class LogLevel { Debug, Info, Warning, Error, Exception };

/// Any thread may log. Colour tags show as colours on a terminal and are dropped elsewhere. A line that is the same as
/// the one printed before it is not printed again, though listeners hear it.
void WriteLog(LogLevel level, std::string_view message);
/// Listeners hear the message; the terminal gets the printed form.
void WriteLog(LogLevel level, std::string_view message, std::string_view printed);

inline void LogInfo(std::string_view message) {
    WriteLog(LogLevel::Info, message);
}
inline void LogWarning(std::string_view message) {
    WriteLog(LogLevel::Warning, message);
}
inline void LogError(std::string_view message) {
    WriteLog(LogLevel::Error, message);
}
/// Listeners hear "Type: message"; the terminal gets the message.
void LogException(const std::exception_ptr& failure);

/// What a failure says, without its type.
std::string MessageOf(const std::exception_ptr& failure);

/// Runs a step whose failure is logged and goes no further.
template <class Step>
void Guarded(Step&& step) noexcept {
    try {
        step();
    } catch (...) {
        LogException(std::current_exception());
    }
}

/// Hears every message while it exists, on the thread that logs and one message at a time. What a listener logs itself
/// is printed but not heard.
class LogListener {
public:
    explicit LogListener(std::function<void(LogLevel, std::string_view)> hear);
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener();

private:
    friend void WriteLog(LogLevel level, std::string_view message, std::string_view printed);

    std::function<void(LogLevel, std::string_view)> _hear;
};

/// Messages below this level are heard but not printed.
void SetPrintedLogLevel(LogLevel lowest);

/// The message as it is printed, with its colour tags as escape codes or without them.
std::string ForTerminal(std::string_view message, bool inColour);

}  // namespace Engine
