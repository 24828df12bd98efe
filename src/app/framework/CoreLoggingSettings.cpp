/*
 * Holds logging settings by namespace and applies them to the loggers. In memory they form a map;
 * for storage they become two parallel lists, converted before saving and after reading.
 * Registering a namespace also adds entries for the parents it shares with others.
 */
#include "app/framework/CoreLoggingSettings.h"

#include <fmt/core.h>
#include <algorithm>
#include "app/api/DataAssetUtil.h"
#include "engine/core/Global.h"
#include "engine/core/Strings.h"

namespace VEK::Pelora {

void SerializableSettings::Describe(Type<SerializableSettings>& type) {
    type.Field("Name", &SerializableSettings::Name)
        .Field("Enabled", &SerializableSettings::Enabled)
        .Field("LogLevel", &SerializableSettings::LogLevel)
        .Field("Expanded", &SerializableSettings::Expanded);
}

void CoreLoggingSettings::Describe(Type<CoreLoggingSettings>& type) {
    type.Field("keys", &CoreLoggingSettings::keys)
        .Field("values", &CoreLoggingSettings::values)
        .AfterRead(&CoreLoggingSettings::OnAfterDeserialize);
}

Ref<CoreLoggingSettings> CoreLoggingSettings::Instance() {
    return DataAssetUtil::Get<CoreLoggingSettings>(settingsResourceName);
}

CoreLoggingSettings::SettingsMap& CoreLoggingSettings::Settings() {
    // Until something is read or registered, the map holds just the root entry.
    if (!_settings) _settings = {{ROOT_SETTINGS_NAME, {.Name = ROOT_SETTINGS_NAME, .Enabled = true, .Expanded = true}}};
    return *_settings;
}

void CoreLoggingSettings::RegisterLoggerNamespace(const std::string& loggerNamespace) {
    // Leaves a known namespace alone, so its stored level and flags are not overwritten with
    // defaults.
    if (Settings().contains(loggerNamespace)) return;
    CreateSettings(loggerNamespace);
    CreateSharedParents(loggerNamespace);
}

void CoreLoggingSettings::CreateSettings(const std::string& loggerNamespace) {
    Settings()[loggerNamespace] = {.Name = loggerNamespace};
}

// Finds the leading segments shared with each other entry. Registering "App.Net.Http" beside
// "App.Net.Tcp" yields "App.Net"; a name with a different first segment yields nothing.
void CoreLoggingSettings::CreateSharedParents(const std::string& loggerNamespace) {
    const std::vector<std::string> segments = Split(loggerNamespace, '.');
    std::vector<std::string> parents;
    for (const auto& [name, entry] : Settings()) {
        const std::vector<std::string> others = Split(name, '.');
        const auto end = std::ranges::mismatch(segments, others).in1;
        if (name != loggerNamespace && end != segments.begin()) parents.push_back(Join({segments.begin(), end}, "."));
    }
    // The parents are added after the loop above because inserting would change the map while it
    // is being walked. Two siblings can yield the same parent, and the check creates it once.
    for (const std::string& parent : parents) {
        if (!Settings().contains(parent)) CreateSettings(parent);
    }
}

void CoreLoggingSettings::Reset(const Ref<Object>& key) {
    // A key other than the stored one is ignored. After a reset, the next call of Settings()
    // starts again from the root entry.
    if (key == _key) _settings.reset();
}

void CoreLoggingSettings::OnBeforeSerialize() {
    // Emptied first, or every save would append the entries again. Position i in one list belongs
    // to position i in the other.
    keys.clear();
    values.clear();
    for (const auto& [name, entry] : Settings()) {
        keys.push_back(name);
        values.push_back(entry);
    }
}

void CoreLoggingSettings::OnAfterDeserialize() {
    // Must come before the loop, which indexes `values` by the size of `keys`.
    if (keys.size() != values.size()) {
        throw std::runtime_error(
            fmt::format("there are {0} keys and {1} values after deserialization. Make sure that both key and value "
                        "types are serializable.",
                        keys.size(), values.size()));
    }
    // Replaces any earlier map, so nothing from before the read survives.
    _settings.emplace();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // emplace does not overwrite; it reports a repeated key, which is treated as an error
        // rather than letting one entry win.
        if (!_settings->emplace(keys[i], values[i]).second)
            throw std::runtime_error("'" + keys[i] + "' is listed twice");
    }
}

LoggingModuleInstaller& LoggingModuleInstaller::Instance() {
    return Global<LoggingModuleInstaller>();
}

void LoggingModuleInstaller::Configure(CoreLoggingSettings& settings) const {
    for (const auto& [name, entry] : settings.Settings()) {
        // The root entry and disabled ones are skipped, so this call does not touch a logger's
        // level for them.
        if (name != CoreLoggingSettings::ROOT_SETTINGS_NAME && entry.Enabled)
            CoreLoggerFactory::GetLogger(name)->SetLevel(entry.LogLevel);
    }
}

}  // namespace VEK::Pelora
