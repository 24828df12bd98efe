#pragma once

#include "app/api/CoreLoggerFactory.h"
#include "engine/scene/DataAsset.h"

namespace VEK::Pelora {

struct SerializableSettings {
    static void Describe(Type<SerializableSettings>& type);

    std::string Name;
    bool Enabled = false;
    CoreLogLevel LogLevel = CoreLogLevel::NONE;
    /// In an editor's tree of namespaces.
    bool Expanded = false;
};

/// A level for each logger namespace, stored as two parallel lists.
class CoreLoggingSettings : public DataAsset {
public:
    using SettingsMap = std::map<std::string, SerializableSettings>;

    static constexpr const char* ROOT_SETTINGS_NAME = "Root";
    static constexpr const char* settingsResourceName = "LoggerSettings";

    static void Describe(Type<CoreLoggingSettings>& type);
    /// From the built-in store; empty when it has none.
    static Ref<CoreLoggingSettings> Instance();

    /// Starts with the root entry.
    SettingsMap& Settings();
    void RegisterLoggerNamespace(const std::string& loggerNamespace);
    void CreateSettings(const std::string& loggerNamespace);
    /// Adds an entry for each prefix that the namespace shares with another entry.
    void CreateSharedParents(const std::string& loggerNamespace);

    /// Only the holder of the key can reset the settings.
    void Lock(Ref<Object> key) { _key = std::move(key); }
    void Reset(const Ref<Object>& key);

    void OnBeforeSerialize();
    void OnAfterDeserialize();

private:
    std::optional<SettingsMap> _settings;
    std::vector<std::string> keys;
    std::vector<SerializableSettings> values;
    Ref<Object> _key;
};

/// Applies the settings. It has no appenders to manage, since every logger is silent.
class LoggingModuleInstaller {
public:
    static LoggingModuleInstaller& Instance();

    void Configure(CoreLoggingSettings& settings) const;

    void Install() const {}
    void Uninstall() const {}
    void RemoveAppender(const auto& /*appenderOrName*/) const {}
    LoggingModuleInstaller& AddEngineHost(std::string_view /*pattern*/) { return *this; }
    LoggingModuleInstaller& AddTextWriter(auto& /*writer*/, bool /*immediateFlush*/, std::string_view /*pattern*/) {
        return *this;
    }
    LoggingModuleInstaller& AddAppender(const auto& /*appender*/) { return *this; }
    LoggingModuleInstaller& InternalDebug() { return *this; }
};

/// Only a logger's own level can be set.
struct CoreLoggerConfigurator {
    static void SetLogLevelFor(ICoreLogger& coreLogger, CoreLogLevel logLevel) { coreLogger.SetLevel(logLevel); }
    static void SetLogLevelFor(std::string_view /*nameSpace*/, CoreLogLevel) {}
    static void AddLogAppender(const auto& /*appenders*/) {}
    static void AddAppender(const auto& /*appender*/) {}
    static void RemoveAppender(const auto& /*appenderOrName*/) {}
    static void ResetConfiguration() {}
};

}  // namespace VEK::Pelora
