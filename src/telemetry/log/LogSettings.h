/*
 * Defines the severities, message kinds and small configurable records that the log service works
 * with; each record registers its own members by name in Describe.
 */
#pragma once

#include "app/api/Pelora.h"
#include "engine/core/Type.h"

namespace VEK::Pelora {

/// The severities of syslog, from 0.
enum class SysLogLevel { Emergency, Alert, Critical, Error, Warning, Notice, Informational, Debug };

/// The kinds of message in the engine's log.
enum class LogType { Error, Assert, Warning, Log, Exception };

enum class LogFilterMode { Contains, StartsWith, EndsWith };

/// Messages that match are not shipped.
struct LogFilter {
    static void Describe(Type<LogFilter>& type) {
        type.Field("Text", &LogFilter::Text).Field("LogFilterMode", &LogFilter::LogFilterMode);
    }

    // Compares case-sensitively. An empty Text matches every message in each of the three modes,
    // so such a filter drops the whole log.
    bool Matches(std::string_view message) const {
        switch (LogFilterMode) {
            // Qualified because the member LogFilterMode hides the enum of the same name.
            case Pelora::LogFilterMode::Contains: return message.find(Text) != std::string_view::npos;
            case Pelora::LogFilterMode::StartsWith: return message.starts_with(Text);
            case Pelora::LogFilterMode::EndsWith: return message.ends_with(Text);
        }
        return false;
    }

    std::string Text;
    Pelora::LogFilterMode LogFilterMode = Pelora::LogFilterMode::Contains;
};

/// As `Engine::Regex` reads them.
struct RegExReplacement {
    static void Describe(Type<RegExReplacement>& type) {
        type.Field("RegEx", &RegExReplacement::RegEx).Field("Replacement", &RegExReplacement::Replacement);
    }

    std::string RegEx;
    std::string Replacement;
};

// Both parts are text, so a Value of "5" reaches the record as "5" in quotes, not as a number.
struct LogTrackingDataEntry {
    static void Describe(Type<LogTrackingDataEntry>& type) {
        type.Field("Name", &LogTrackingDataEntry::Name).Field("Value", &LogTrackingDataEntry::Value);
    }

    std::string Name;
    std::string Value;
};

}  // namespace VEK::Pelora
