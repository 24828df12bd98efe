#include "engine/audio/LibraryMessages.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace Engine {
namespace {

/// How the system's sound library hands its messages to a program.
using AlsaMessageHandler = void (*)(const char* file, int line, const char* function, int error, const char* format,
                                    ...);

void LogAlsaMessage(const char* file, int line, const char* function, int error, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    char text[1024];
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    const std::string cause = error != 0 ? fmt::format(": {}", std::strerror(error < 0 ? -error : error)) : "";
    WriteLog(LogLevel::Debug, fmt::format("ALSA lib {}:{}:({}) {}{}", file, line, function, text, cause));
}

/// The system library is loaded by OpenAL when it looks for a device; loaded first, it is the same library.
void HearAlsa() {
    void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library) return;  // no ALSA, so nothing to hear
    using SetHandler = int (*)(AlsaMessageHandler);
    if (const auto set = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"))) {
        set(LogAlsaMessage);
    }
}

/// The pipe that OpenAL writes its log to, with -1 for its ends when there is none. OpenAL opens the file that
/// ALSOFT_LOGFILE names once, when it first starts, and prints to the terminal otherwise.
struct OpenAlLog {
    int readEnd = -1;
    std::string setting;
};

const OpenAlLog& OpenAlLogPipe() {
    static const OpenAlLog log = [] {
        if (const char* chosen = std::getenv("ALSOFT_LOGFILE"); chosen && *chosen) return OpenAlLog{};  // the user's
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) return OpenAlLog{};
        fcntl(ends[0], F_SETFL, O_NONBLOCK);
        OpenAlLog opened{ends[0], fmt::format("/proc/self/fd/{}", ends[1])};
        setenv("ALSOFT_LOGFILE", opened.setting.c_str(), 1);
        return opened;
    }();
    return log;
}

}  // namespace

void HearSoundLibraries() {
    static const bool isHearing = [] {
        HearAlsa();
        OpenAlLogPipe();
        return true;
    }();
    (void)isHearing;
}

void PassOnSoundLibraryMessages() {
    const OpenAlLog& log = OpenAlLogPipe();
    if (log.readEnd < 0) return;
    // OpenAL has read the setting by now, and a program that the game starts must not inherit it.
    if (const char* setting = std::getenv("ALSOFT_LOGFILE"); setting && setting == log.setting)
        unsetenv("ALSOFT_LOGFILE");
    std::string said;
    char buffer[4096];
    for (ssize_t count; (count = read(log.readEnd, buffer, sizeof buffer)) > 0;) said.append(buffer, count);
    for (std::size_t start = 0; start < said.size();) {
        const std::size_t end = std::min(said.find('\n', start), said.size());
        if (end > start) WriteLog(LogLevel::Debug, said.substr(start, end - start));
        start = end + 1;
    }
}

}  // namespace Engine
