/*
 * Takes the engine's log from an inbox once per frame, filters, rewrites and throttles it, and
 * queues what is left as JSON records. Initialize opens the inbox and registers OnUpdate, which
 * hands each waiting message to Ship; TrackCustom is a second way in that skips inbox, filters and
 * replacements. Both paths share one throttle and one builder, neither of them locked, so they
 * must not run at the same time on two threads. ApplyTrackingOverride can change the settings
 * while the service runs.
 */
#include "telemetry/log/GraylogTrackingService.h"

#include <algorithm>

#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "telemetry/startup/TrackingOverrideConfig.h"

namespace VEK::Pelora {
namespace {

constexpr const char* kEngineOrigin = "EngineHost";

// Debug and Info both become Log, so a type filter on Log drops both, and no level becomes Assert.
LogType ToLogType(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
        case LogLevel::Info: return LogType::Log;
        case LogLevel::Warning: return LogType::Warning;
        case LogLevel::Error: return LogType::Error;
        case LogLevel::Exception: return LogType::Exception;
    }
    return LogType::Log;
}

/// "Quests" for "[Quests] ...".
std::string OriginOf(const std::string& text) {
    // For "[Quests] Done" the bracket is at 7, and substr(1, 6) gives "Quests". Replacements have
    // already run, so the text can begin with "]"; without the check for 0, end - 1 would wrap and
    // take the whole rest.
    const std::size_t end = text.find(']');
    return end == std::string::npos || end == 0 ? kEngineOrigin : text.substr(1, end - 1);
}

}  // namespace

void GraylogTrackingService::Describe(Type<GraylogTrackingService>& type) {
    using Self = GraylogTrackingService;
    type.Base<LogFieldNames>()
        .Field("_emergencyShutdown", &Self::_emergencyShutdown)
        .Field("_endpoint", &Self::_endpoint)
        .Field("_doNotTrackPattern", &Self::_doNotTrackPattern)
        .Field("_lowMemoryWarningText", &Self::_lowMemoryWarningText)
        .Field("_redirectToConsoleInDebugMode", &Self::_redirectToConsoleInDebugMode)
        .Field("_activateLoggingInEditor", &Self::_activateLoggingInEditor)
        .Field("_messageCountThresholdForThrottling", &Self::_messageCountThresholdForThrottling)
        .Field("_timeToResetThrottlingMessageCounter", &Self::_timeToResetThrottlingMessageCounter)
        .Field("_maxMessagesOfSameTypeInEmergencyMode", &Self::_maxMessagesOfSameTypeInEmergencyMode)
        .Field("_logTypeFilter", &Self::_logTypeFilter)
        .Field("_logFilter", &Self::_logFilter)
        .Field("_logRegExFilter", &Self::_logRegExFilter)
        .Field("_gelfVersionField", &Self::_gelfVersionField)
        .Field("_gelfHostField", &Self::_gelfHostField)
        .Field("_gelfDebugHostField", &Self::_gelfDebugHostField)
        .Field("_engineHostLog", &Self::_engineHostLog)
        .Field("_engineHostWarning", &Self::_engineHostWarning)
        .Field("_engineHostError", &Self::_engineHostError)
        .Field("_engineHostException", &Self::_engineHostException)
        .Field("_engineHostAssert", &Self::_engineHostAssert)
        .Operation("TestDebug", &Self::TestDebug)
        .Operation("TestWarning", &Self::TestWarning)
        .Operation("TestError", &Self::TestError);
}

void GraylogTrackingService::Initialize() {
    if (_emergencyShutdown) return;
    // Only the first call sets up endpoint, replacements and update call; a later one just starts
    // listening again, for instance after an override has stopped it.
    if (!std::exchange(_isInitialized, true)) {
        _openRequests->SetConfiguredEndpoint(_endpoint, "/log");
        CompileReplacements();
        Toolbox::Get<IUpdateService>()->AddUpdateCall(this, UpdateSchedule::EveryFrame);
    }
    // Takes the low-memory handler out before it is added again, so a repeated call does not leave
    // two. On the first call there is nothing to remove yet.
    StopListening();
    _inbox.Open();
    Application::Get().lowMemory.Add({this, &GraylogTrackingService::OnLowMemory});
}

void GraylogTrackingService::StopListening() {
    _inbox.Close();
    Application::Get().lowMemory.Remove({this, &GraylogTrackingService::OnLowMemory});
}

void GraylogTrackingService::OnDestroyed() {
    StopListening();
    _openRequests->Clear();
}

void GraylogTrackingService::OnLowMemory() {
    // Goes to TrackCustom directly, so the filters do not apply, but the throttle does.
    TrackCustom(SysLogLevel::Warning, _lowMemoryWarningText, true, {});
}

void GraylogTrackingService::TestError() {
    Log::Error<GraylogTrackingService>("This is a test for ERROR log tracking");
}

// Each setting changes only if its own flag is active. The throttle's limits are read anew for
// each message, so a change works from the next one on.
void GraylogTrackingService::ApplyTrackingOverride(const TrackingOverrideConfig& config) {
    if (config.EmergencyShutdownOverrideActive) {
        _emergencyShutdown = config.EmergencyShutdown;
        StopListening();  // also when it is false: custom records then still go out, and the engine's log does not
    }
    if (config.EndpointOverrideActive) _openRequests->SetEndpoint(config.Endpoint);
    if (config.MessageCountThresholdForThrottlingOverrideActive) {
        _messageCountThresholdForThrottling = config.MessageCountThresholdForThrottling;
    }
    if (config.MaxMessagesOfSameTypeInEmergencyModeOverrideActive) {
        _maxMessagesOfSameTypeInEmergencyMode = config.MaxMessagesOfSameTypeInEmergencyMode;
    }
    if (config.TimeToResetThrottlingMessageCounterOverrideActive) {
        _timeToResetThrottlingMessageCounter = config.TimeToResetThrottlingMessageCounter;
    }
    if (config.LogFilterOverrideActive) _logFilter = config.LogFilter;
    if (config.LogTypeFilterOverrideActive) _logTypeFilter = config.LogTypeFilter;
    if (config.LogRegExFilterOverrideActive) {
        _logRegExFilter = config.LogRegExFilter;
        CompileReplacements();
    }
}

void GraylogTrackingService::CompileReplacements() {
    _replacements.clear();
    for (const RegExReplacement& entry : _logRegExFilter) {
        try {
            _replacements.emplace_back(Regex(entry.RegEx), entry.Replacement);
        } catch (const RegexError& error) {
            // A pattern that does not compile is left out; the others keep their order, which
            // matters because each works on the result of the one before.
            Log::Error<GraylogTrackingService>(error.what());
        }
    }
}

void GraylogTrackingService::OnUpdate(float) {
    // TakeAll empties the inbox at once, so a message logged during this loop waits for the next
    // frame.
    for (LogInbox::Message& message : _inbox.TakeAll()) {
        try {
            Ship(ToLogType(message.level), std::move(message.text));
        } catch (const std::exception&) {
            // The message is lost. Logging that would put a new one in the inbox, in every frame from now on.
        }
    }
}

void GraylogTrackingService::Ship(LogType type, std::string text) {
    // Filters see the original text, before any replacement. What they drop neither counts for the
    // throttle nor interrupts its quiet gap.
    if (IsFilteredOut(type, text)) return;
    const bool isTagged = text.starts_with('[');
    if (isTagged) {
        for (const auto& [pattern, replacement] : _replacements)
            text = pattern.ReplaceAll(std::move(text), replacement);
    }
    // Throttles by the rewritten text: if a pattern turns numbers into "#", "[Quests] 17 done" and
    // "[Quests] 18 done" both count as "[Quests] # done".
    if (!IsAllowedToSend(text)) return;
    CreateDefaultData(LevelOf(type), text);
    _builder.AddDataField(_stackTraceIdFieldName, std::string());  // the engine's log has none
    _builder.AddDataField(_originFieldName, isTagged ? OriginOf(text) : kEngineOrigin);
    _openRequests->Send(_builder.Flush());
}

void GraylogTrackingService::TrackCustom(SysLogLevel sysLogLevel, const std::string& shortMessage, bool fillDefaultData,
                                         const std::vector<LogTrackingDataEntry>& logData) {
    // IsAllowedToSend comes last because it counts the message; a call that is turned down earlier
    // leaves the throttle as it was.
    if (!_isInitialized || _emergencyShutdown || !IsAllowedToSend(shortMessage)) return;
    if (fillDefaultData) {
        CreateDefaultData(sysLogLevel, shortMessage);
    } else {
        _builder.Begin();
        _builder.AddDataField(_shortMessageFieldName, shortMessage);
        _builder.AddDataField(_logLevelFieldName, static_cast<int>(sysLogLevel));
    }
    // Names are not compared with those already written, so an entry called like a default field
    // puts that name into the record twice.
    for (const LogTrackingDataEntry& entry : logData) _builder.AddDataField(entry.Name, entry.Value);
    _openRequests->Send(_builder.Flush());
}

bool GraylogTrackingService::IsFilteredOut(LogType type, const std::string& text) const {
    return std::ranges::count(_logTypeFilter, type) > 0 || text.find(_doNotTrackPattern) != std::string::npos ||
           std::ranges::any_of(_logFilter, [&](const LogFilter& filter) { return filter.Matches(text); });
}

bool GraylogTrackingService::IsAllowedToSend(const std::string& shortMessage) {
    const double now = Clock::Time();
    // Stores the time of each attempt, even one that is refused, so only a real pause resets the
    // counters and a steady stream stays throttled.
    if (now - std::exchange(_timeAtLastAttemptToSend, now) > _timeToResetThrottlingMessageCounter) {
        _sentCount = 0;
        _emergencyModeMessageSent.clear();
    }
    // With a threshold of 100 and a maximum of 3, messages 1 to 101 pass, as the count before the
    // 101st is 100. From then on each distinct text passes 3 more times; what it sent earlier does
    // not count.
    if (_sentCount > _messageCountThresholdForThrottling) {
        int& timesSent = _emergencyModeMessageSent[shortMessage];
        if (timesSent >= _maxMessagesOfSameTypeInEmergencyMode) return false;
        ++timesSent;
    }
    ++_sentCount;
    return true;
}

SysLogLevel GraylogTrackingService::LevelOf(LogType type) const {
    switch (type) {
        case LogType::Error: return _engineHostError;
        case LogType::Assert: return _engineHostAssert;
        case LogType::Warning: return _engineHostWarning;
        case LogType::Log: return _engineHostLog;
        case LogType::Exception: return _engineHostException;
    }
    return SysLogLevel::Notice;
}

}  // namespace VEK::Pelora
