/*
 * Keeps one logger per name for the whole program, and turns log events into lines of the engine's
 * log.
 */
#include "app/framework/CoreLoggers.h"

#include <fmt/core.h>
#include <map>
#include "engine/core/Global.h"
#include "engine/core/Log.h"

namespace VEK::Pelora {

namespace {

struct Loggers {
    std::map<std::string, Owned<ICoreLogger>> _activeLoggers;
};

}  // namespace

Ref<ICoreLogger> CoreLoggerFactory::GetLogger(const std::string& name) {
    // The index operator inserts an empty entry for a new name, which is filled at once, so later
    // calls with that name share the logger.
    Owned<ICoreLogger>& logger = Global<Loggers>()._activeLoggers[name];
    if (!logger) logger = MakeOwned<EmptyLogger>();
    return logger;
}

void EngineHostAppender::Append(CoreLogLevel level, std::string_view rendered) {
    WriteLog(level <= CoreLogLevel::ERROR  ? LogLevel::Error
             : level == CoreLogLevel::WARN ? LogLevel::Warning
                                           : LogLevel::Info,
             rendered);
}

void CoreLogger::Write(CoreLogLevel level, std::string_view message, const std::exception_ptr& failure) {
    // More severe levels compare lower: a logger set to ERROR drops WARN.
    if (level > _level) return;
    EngineHostAppender::Append(level,
                               fmt::format("{}: {}{}{}", _name, message, failure ? ": " : "", MessageOf(failure)));
}

}  // namespace VEK::Pelora
