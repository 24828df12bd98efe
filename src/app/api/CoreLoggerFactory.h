/*
 * Hands out loggers by name and defines the interface they share. The factory's overloads reduce
 * an object or a type to a full type name and end in the lookup by string, while the logger's
 * level methods all end in the private Write.
 */
#pragma once

#include <exception>
#include <string_view>
#include "app/api/Pelora.h"
#include "engine/core/Ref.h"

namespace VEK::Pelora {

// The order carries meaning, because the Is...Enabled checks compare with >=. At WARN (3), ERROR
// (2) and FATAL (1) are enabled but INFO (4) is not; at NONE (0) every check is false.
enum class CoreLogLevel { NONE, FATAL, ERROR, WARN, INFO, DEBUG, ALL };

/// A named logger of the in-house framework. The game's own logging goes through `Log`.
class ICoreLogger : public Interface {
public:
    // Forwards without consulting Level(), as its four siblings do, so any filtering is left to
    // Write.
    void Debug(std::string_view message, const std::exception_ptr& failure = nullptr) {
        Write(CoreLogLevel::DEBUG, message, failure);
    }
    void Info(std::string_view message, const std::exception_ptr& failure = nullptr) {
        Write(CoreLogLevel::INFO, message, failure);
    }
    void Warn(std::string_view message, const std::exception_ptr& failure = nullptr) {
        Write(CoreLogLevel::WARN, message, failure);
    }
    void Error(std::string_view message, const std::exception_ptr& failure = nullptr) {
        Write(CoreLogLevel::ERROR, message, failure);
    }
    void Fatal(std::string_view message, const std::exception_ptr& failure = nullptr) {
        Write(CoreLogLevel::FATAL, message, failure);
    }

    bool IsDebugEnabled() const { return Level() >= CoreLogLevel::DEBUG; }
    bool IsInfoEnabled() const { return Level() >= CoreLogLevel::INFO; }
    bool IsWarnEnabled() const { return Level() >= CoreLogLevel::WARN; }
    bool IsErrorEnabled() const { return Level() >= CoreLogLevel::ERROR; }
    bool IsFatalEnabled() const { return Level() >= CoreLogLevel::FATAL; }

    virtual CoreLogLevel Level() const = 0;
    virtual void SetLevel(CoreLogLevel level) = 0;

private:
    virtual void Write(CoreLogLevel level, std::string_view message, const std::exception_ptr& failure) = 0;
};

/// One logger for each name. Every logger that it creates is silent.
class CoreLoggerFactory {
public:
    static Ref<ICoreLogger> GetLogger(const std::string& name);
    static Ref<ICoreLogger> GetLogger(const std::type_info& type) { return GetLogger(FullTypeName(type)); }
    // For a polymorphic object typeid yields the most derived class, so a base reference still
    // gets the actual class's logger.
    static Ref<ICoreLogger> GetLogger(const Object& object) { return GetLogger(typeid(object)); }
    template <class T>
    static Ref<ICoreLogger> GetLogger() {
        // typeid(T) needs a complete class here; a forward declaration is not enough.
        return GetLogger(typeid(T));
    }
};

}  // namespace VEK::Pelora
