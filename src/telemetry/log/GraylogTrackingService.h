#pragma once

#include <map>

#include "app/api/IUpdateService.h"
#include "engine/scene/DataAsset.h"
#include "engine/system/Regex.h"
#include "telemetry/log/ILogTrackingService.h"
#include "telemetry/log/LogFieldNames.h"
#include "telemetry/log/LogInbox.h"
#include "telemetry/log/LogTrackingDataBuilder.h"
#include "telemetry/tracking/SendQueue.h"

namespace VEK::Pelora {

/// Filters and throttles the engine's log, and posts each message as one GELF record. Messages wait in an inbox until
/// the next frame, so everything else here runs on the main thread.
class GraylogTrackingService : public DataAsset,
                               public ILogTrackingService,
                               public IUpdateCallback,
                               public LogFieldNames {
public:
    static void Describe(Type<GraylogTrackingService>& type);

    void Initialize() override;
    void TrackCustom(SysLogLevel sysLogLevel, const std::string& shortMessage, bool fillDefaultData,
                     const std::vector<LogTrackingDataEntry>& logData) override;
    void ApplyTrackingOverride(const TrackingOverrideConfig& config) override;
    void OnUpdate(float deltaTime) override;

    // For trying the log server out. Only errors are worth it.
    void TestDebug() {}
    void TestWarning() {}
    void TestError();

private:
    void OnDestroyed() override;
    void StopListening();
    void OnLowMemory();
    void CompileReplacements();

    void Ship(LogType type, std::string text);
    bool IsFilteredOut(LogType type, const std::string& text) const;
    bool IsAllowedToSend(const std::string& shortMessage);
    SysLogLevel LevelOf(LogType type) const;
    void CreateDefaultData(SysLogLevel level, const std::string& shortMessage);
    void AddDeviceData();

    bool _emergencyShutdown = false;
    std::string _endpoint;
    /// Messages that contain it are dropped; an empty one drops them all.
    std::string _doNotTrackPattern;
    std::string _lowMemoryWarningText = "The engine reported a low-memory warning.";
    /// After more messages than this without a quiet gap, each distinct text passes only a few more times.
    int _messageCountThresholdForThrottling = 0;
    /// The length of that gap, in seconds.
    float _timeToResetThrottlingMessageCounter = 0;
    int _maxMessagesOfSameTypeInEmergencyMode = 0;
    std::vector<LogType> _logTypeFilter;
    std::vector<LogFilter> _logFilter;
    /// Applied to messages that begin with "[".
    std::vector<RegExReplacement> _logRegExFilter;
    LogTrackingDataEntry _gelfVersionField;
    LogTrackingDataEntry _gelfHostField;
    SysLogLevel _engineHostLog = SysLogLevel::Informational;
    SysLogLevel _engineHostWarning = SysLogLevel::Warning;
    SysLogLevel _engineHostError = SysLogLevel::Error;
    SysLogLevel _engineHostException = SysLogLevel::Critical;
    SysLogLevel _engineHostAssert = SysLogLevel::Error;

    // For editing tools; they change nothing here.
    bool _redirectToConsoleInDebugMode = false;
    bool _activateLoggingInEditor = false;
    LogTrackingDataEntry _gelfDebugHostField;

    bool _isInitialized = false;
    LogInbox _inbox;
    std::vector<std::pair<Regex, std::string>> _replacements;
    LogTrackingDataBuilder _builder;
    Owned<SendQueue> _openRequests = MakeOwned<SendQueue>();
    int _sentCount = 0;
    double _timeAtLastAttemptToSend = 0;
    std::map<std::string, int> _emergencyModeMessageSent;
};

}  // namespace VEK::Pelora
