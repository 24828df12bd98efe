/*
 * Registers the configurable names of the record fields, so that each can be set by name without a
 * change to the code that writes records. GraylogTrackingService::Describe takes this table in
 * through Base<LogFieldNames>, next to its own settings, and CreateDefaultData, AddDeviceData,
 * Ship and TrackCustom read the members when they write a record.
 */
#include "telemetry/log/LogFieldNames.h"

namespace VEK::Pelora {

// Adding a record field takes three steps: a member with its default in the header, an entry here,
// and an AddDataField call in the service. Each member of the struct has one entry, in the order
// of the header, which makes a gap easy to spot.
void LogFieldNames::Describe(Type<LogFieldNames>& type) {
    // The string is the name of the C++ member, not of the record field: "_shortMessageFieldName"
    // leads to a member that holds "short_message". The spelling matters, capitals too, as in
    // "_GpuFieldName" next to "_gpuMemoryFieldName".
    type.Field("_shortMessageFieldName", &LogFieldNames::_shortMessageFieldName)
        .Field("_logLevelFieldName", &LogFieldNames::_logLevelFieldName)
        .Field("_clientMessageFieldName", &LogFieldNames::_clientMessageFieldName)
        .Field("_clientVersionFieldName", &LogFieldNames::_clientVersionFieldName)
        .Field("_applicationVersionFieldName", &LogFieldNames::_applicationVersionFieldName)
        .Field("_messageHashFieldName", &LogFieldNames::_messageHashFieldName)
        .Field("_developmentBuildIdFieldName", &LogFieldNames::_developmentBuildIdFieldName)
        .Field("_playerIdFieldName", &LogFieldNames::_playerIdFieldName)
        .Field("_countryCodeFieldName", &LogFieldNames::_countryCodeFieldName)
        .Field("_languageCodeFieldName", &LogFieldNames::_languageCodeFieldName)
        .Field("_platformFieldName", &LogFieldNames::_platformFieldName)
        .Field("_deviceTypeFieldName", &LogFieldNames::_deviceTypeFieldName)
        .Field("_cpuFieldName", &LogFieldNames::_cpuFieldName)
        .Field("_memoryFieldName", &LogFieldNames::_memoryFieldName)
        .Field("_GpuFieldName", &LogFieldNames::_GpuFieldName)
        .Field("_GpuVersionFieldName", &LogFieldNames::_GpuVersionFieldName)
        .Field("_gpuMemoryFieldName", &LogFieldNames::_gpuMemoryFieldName)
        .Field("_graphicsDeviceTypeFieldName", &LogFieldNames::_graphicsDeviceTypeFieldName)
        .Field("_operationSystemFieldName", &LogFieldNames::_operationSystemFieldName)
        .Field("_cpuArchitectureFieldName", &LogFieldNames::_cpuArchitectureFieldName)
        .Field("_gpuMultiThreadingFieldName", &LogFieldNames::_gpuMultiThreadingFieldName)
        .Field("_gpuShaderLevelFieldName", &LogFieldNames::_gpuShaderLevelFieldName)
        .Field("_screenWidthFieldName", &LogFieldNames::_screenWidthFieldName)
        .Field("_screenHeightFieldName", &LogFieldNames::_screenHeightFieldName)
        .Field("_isFullscreenFieldName", &LogFieldNames::_isFullscreenFieldName)
        .Field("_is64BitFieldName", &LogFieldNames::_is64BitFieldName)
        .Field("_batteryStatusFieldName", &LogFieldNames::_batteryStatusFieldName)
        .Field("_batteryLevelFieldName", &LogFieldNames::_batteryLevelFieldName)
        .Field("_supportsInstancingFieldName", &LogFieldNames::_supportsInstancingFieldName)
        .Field("_maxTextureSizeFieldName", &LogFieldNames::_maxTextureSizeFieldName)
        .Field("_supportedRenderTargetsFieldName", &LogFieldNames::_supportedRenderTargetsFieldName)
        .Field("_totalDiskSpaceFieldName", &LogFieldNames::_totalDiskSpaceFieldName)
        .Field("_freeDiskSpaceFieldName", &LogFieldNames::_freeDiskSpaceFieldName)
        .Field("_activeSceneFieldName", &LogFieldNames::_activeSceneFieldName)
        .Field("_stackTraceIdFieldName", &LogFieldNames::_stackTraceIdFieldName)
        .Field("_originFieldName", &LogFieldNames::_originFieldName);
}

}  // namespace VEK::Pelora
