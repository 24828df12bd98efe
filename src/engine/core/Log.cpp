/*
 * Prints messages to stderr and hands them to the registered listeners, under one lock for the
 * whole process. WriteLog prints first, then calls the listeners through Guarded, which logs a
 * listener's failure by way of LogException and so enters WriteLog again. The recursive lock lets
 * that nested call in, and `isNotifying` makes it print without notifying. Listeners register and
 * leave under the same lock.
 */
#include "engine/core/Log.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {
namespace {

// Not a Global: other threads log, and so does shutdown itself.
struct LogState {
    std::recursive_mutex lock;
    std::vector<LogListener*> listeners;
    LogLevel lowestPrinted = LogLevel::Info;
    bool isNotifying = false;
    std::string lastPrinted;
};

LogState& State() {
    static LogState state;
    return state;
}

// A failure that several layers report in turn is printed once.
void Print(LogState& state, LogLevel level, std::string_view message) {
    static const bool isTerminal = isatty(STDERR_FILENO) != 0;
    const char* prefix = level <= LogLevel::Info ? "" : level == LogLevel::Warning ? "warning: " : "error: ";
    std::string line = prefix + ForTerminal(message, isTerminal) + "\n";
    // Compared with its prefix, so the same words as a warning and as an error are two different
    // lines.
    if (line == state.lastPrinted) return;
    std::fwrite(line.data(), 1, line.size(), stderr);
    state.lastPrinted = std::move(line);
}

}  // namespace

void WriteLog(LogLevel level, std::string_view heard, std::string_view printed) {
    LogState& state = State();
    const std::scoped_lock guard(state.lock);
    if (level >= state.lowestPrinted) Print(state, level, printed);
    if (state.isNotifying) return;
    state.isNotifying = true;
    // Loops over a copy, since a listener may add or remove listeners while it is called. The
    // count skips one that was removed meanwhile, whose pointer would dangle.
    for (LogListener* listener : std::vector(state.listeners)) {
        if (std::ranges::count(state.listeners, listener) > 0) Guarded([&] { listener->_hear(level, heard); });
    }
    state.isNotifying = false;
}

std::string ForTerminal(std::string_view message, bool inColour) {
    constexpr std::string_view kOpen = "<color=#";
    constexpr std::string_view kClose = "</color>";
    constexpr std::size_t kDigits = 6;
    std::string text;
    while (!message.empty()) {
        // The bracket must follow exactly six characters: `<color=#ff8000>` gives 255;128;0, while
        // a tag with five digits is printed as plain text.
        if (message.starts_with(kOpen) && message.find('>') == kOpen.size() + kDigits) {
            unsigned rgb = 0;
            std::from_chars(&message[kOpen.size()], &message[kOpen.size() + kDigits], rgb, 16);
            if (inColour) text += fmt::format("\x1b[38;2;{};{};{}m", rgb >> 16, (rgb >> 8) & 255, rgb & 255);
            message.remove_prefix(kOpen.size() + kDigits + 1);
        } else if (message.starts_with(kClose)) {
            if (inColour) text += "\x1b[39m";
            message.remove_prefix(kClose.size());
        } else {
            text += message.front() == '\x1b' ? '?' : message.front();  // logged texts may come from a server
            message.remove_prefix(1);
        }
    }
    return text;
}

void WriteLog(LogLevel level, std::string_view message) {
    WriteLog(level, message, message);
}

std::string MessageOf(const std::exception_ptr& failure) {
    try {
        if (failure) std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "Unknown failure";
    }
    return "";
}

void LogException(const std::exception_ptr& failure) {
    if (!failure) return;
    const std::string message = MessageOf(failure);
    // The type is taken from the exception pointer, so a thrown value that is no std::exception is
    // still named, followed by "Unknown failure".
    WriteLog(LogLevel::Exception, SimpleTypeName(*failure.__cxa_exception_type()) + ": " + message, message);
}

void SetPrintedLogLevel(LogLevel lowest) {
    const std::scoped_lock guard(State().lock);
    State().lowestPrinted = lowest;
}

LogListener::LogListener(std::function<void(LogLevel, std::string_view)> hear) : _hear(std::move(hear)) {
    const std::scoped_lock guard(State().lock);
    State().listeners.push_back(this);
}

LogListener::~LogListener() {
    // Waits for a notification running on another thread, so that none is still inside `_hear`
    // when the listener goes.
    const std::scoped_lock guard(State().lock);
    std::erase(State().listeners, this);
}

}  // namespace Engine
