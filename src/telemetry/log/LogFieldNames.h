/*
 * Holds the keys of the fields that the log service writes, each with a default that Describe
 * opens to configuration. The keys for GELF version and host are not among them; they come from
 * the service's own entries.
 */
#pragma once

#include "app/api/Pelora.h"
#include "engine/core/Type.h"

namespace VEK::Pelora {

/// What the members of a log record are called.
struct LogFieldNames {
    static void Describe(Type<LogFieldNames>& type);

    // GELF defines this key and "level" itself, so they carry no underscore.
    std::string _shortMessageFieldName = "short_message";
    std::string _logLevelFieldName = "level";
    // From here on the defaults begin with an underscore, which GELF asks of additional fields. A
    // name set in place of one has to keep it.
    std::string _clientMessageFieldName = "_clientMessage";
    std::string _clientVersionFieldName = "_clientVersion";
    std::string _applicationVersionFieldName = "_applicationVersion";
    std::string _messageHashFieldName = "_messageHash";
    std::string _developmentBuildIdFieldName = "_developmentBuild";
    std::string _playerIdFieldName = "_player";
    std::string _countryCodeFieldName = "_countryCode";
    std::string _languageCodeFieldName = "_languageCode";
    std::string _platformFieldName = "_platform";
    std::string _deviceTypeFieldName = "_deviceType";
    std::string _cpuFieldName = "_cpu";
    std::string _memoryFieldName = "_memory";
    std::string _GpuFieldName = "_gpu";
    std::string _GpuVersionFieldName = "_gpuVersion";
    std::string _gpuMemoryFieldName = "_gpuMemory";
    std::string _graphicsDeviceTypeFieldName = "_graphicsDeviceType";
    std::string _operationSystemFieldName = "_os";
    std::string _cpuArchitectureFieldName = "_cpuArchitecture";
    std::string _gpuMultiThreadingFieldName = "_gpuMultiThreaded";
    std::string _gpuShaderLevelFieldName = "_shaderLevel";
    std::string _screenWidthFieldName = "_screenWidth";
    std::string _screenHeightFieldName = "_screenHeight";
    std::string _isFullscreenFieldName = "_isFullscreen";
    std::string _is64BitFieldName = "_is64bit";
    std::string _batteryStatusFieldName = "_batteryStatus";
    std::string _batteryLevelFieldName = "_batteryLevel";
    std::string _supportsInstancingFieldName = "_supportsInstancing";
    std::string _maxTextureSizeFieldName = "_maxTextureSize";
    std::string _supportedRenderTargetsFieldName = "_renderTargets";
    std::string _totalDiskSpaceFieldName = "_totalDiskSpace";
    std::string _freeDiskSpaceFieldName = "_freeDiskSpace";
    std::string _activeSceneFieldName = "_activeScene";
    // Ship writes this one with empty text for each message of the engine's log; TrackCustom does
    // not add it.
    std::string _stackTraceIdFieldName = "_stackTrace";
    // Its value is the tag in brackets at the start of the message, or a fixed name without one.
    std::string _originFieldName = "_origin";
};

}  // namespace VEK::Pelora
