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

/// The read end of the pipe that OpenAL writes its log to, or -1. OpenAL opens the file that ALSOFT_LOGFILE names
/// once, when it first starts, and prints to the terminal otherwise.
int OpenAlLog() {
    static const int readEnd = [] {
        if (const char* chosen = std::getenv("ALSOFT_LOGFILE"); chosen && *chosen) return -1;  // the user's choice
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) return -1;
        fcntl(ends[0], F_SETFL, O_NONBLOCK);
        setenv("ALSOFT_LOGFILE", fmt::format("/proc/self/fd/{}", ends[1]).c_str(), 1);
        return ends[0];
    }();
    return readEnd;
}

}  // namespace

void HearSoundLibraries() {
    static const bool isHearing = [] {
        HearAlsa();
        OpenAlLog();
        return true;
    }();
    (void)isHearing;
}

void PassOnSoundLibraryMessages() {
    const int log = OpenAlLog();
    if (log < 0) return;
    std::string said;
    char buffer[4096];
    for (ssize_t count; (count = read(log, buffer, sizeof buffer)) > 0;) said.append(buffer, count);
    for (std::size_t start = 0; start < said.size();) {
        const std::size_t end = std::min(said.find('\n', start), said.size());
        if (end > start) WriteLog(LogLevel::Debug, said.substr(start, end - start));
        start = end + 1;
    }
}

}  // namespace Engine
