#pragma once

#include "app/api/CoreLoggerFactory.h"

namespace VEK::Pelora {

class EmptyLogger : public Object, public ICoreLogger {
public:
    CoreLogLevel Level() const override { return CoreLogLevel::NONE; }
    void SetLevel(CoreLogLevel) override {}

private:
    void Write(CoreLogLevel, std::string_view, const std::exception_ptr&) override {}
};

/// Writes rendered log events to the engine's console, by severity.
struct EngineHostAppender {
    static void Append(CoreLogLevel level, std::string_view rendered);
};

/// A logger that does write what its level lets through. The factory never creates one.
class CoreLogger : public Object, public ICoreLogger {
public:
    explicit CoreLogger(std::string name) : _name(std::move(name)) {}

    CoreLogLevel Level() const override { return _level; }
    void SetLevel(CoreLogLevel level) override { _level = level; }

private:
    void Write(CoreLogLevel level, std::string_view message, const std::exception_ptr& failure) override;

    std::string _name;
    CoreLogLevel _level = CoreLogLevel::NONE;
};

}  // namespace VEK::Pelora
