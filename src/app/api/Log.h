#pragma once

#include <exception>
#include <string_view>
#include "app/api/Pelora.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace VEK::Pelora {

/// A sink that takes the place of the console. `source` is the name of the class that logs.
class ILog : public Interface {
public:
    virtual void Log(const std::string& source, std::string_view message, const Object* context) = 0;
    virtual void LogWarning(const std::string& source, std::string_view message, const Object* context) = 0;
    virtual void LogError(const std::string& source, std::string_view message, const Object* context) = 0;
    virtual void LogException(const std::string& source, const std::exception_ptr& failure, const Object* context) = 0;
};

/// The game's log. `T` is the class that logs, and `context` the object that the line is about.
class Log {
public:
    template <class T>
    static void Debug(std::string_view message, const Object* context = nullptr) {
        Write(LogLevel::Info, typeid(T*), message, context);
    }
    template <class T>
    static void Warning(std::string_view message, const Object* context = nullptr) {
        Write(LogLevel::Warning, typeid(T*), message, context);
    }
    template <class T>
    static void Error(std::string_view message, const Object* context = nullptr) {
        Write(LogLevel::Error, typeid(T*), message, context);
    }
    /// Inside a `catch` it needs no argument.
    template <class T>
    static void Exception(const std::exception_ptr& failure = std::current_exception(),
                          const Object* context = nullptr) {
        Write(typeid(T*), failure, context);
    }

    /// From now on nothing reaches the console.
    static void SetLogger(Owned<ILog> logger);

private:
    static void Write(LogLevel level, const std::type_info& source, std::string_view message, const Object* context);
    static void Write(const std::type_info& source, const std::exception_ptr& failure, const Object* context);
};

}  // namespace VEK::Pelora
