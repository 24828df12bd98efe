/*
 * Fills the service's shared builder with the default part of a log record: GELF version and host,
 * the message and its severity, client, player and locale, then the facts of the device and the
 * active scene. CreateDefaultData starts a new record and leaves it open, so the caller can add
 * fields of its own before it flushes the builder.
 */
#include "app/api/IDeviceService.h"
#include "app/api/PlatformServices.h"
#include "app/api/Toolbox.h"
#include "engine/core/Application.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "presentation/api/ILocaleService.h"
#include "telemetry/log/GraylogTrackingService.h"
#include "world/api/IPlayerService.h"

namespace VEK::Pelora {
namespace {

/// 32 bits that are the same on every device, so that the log server can group equal messages.
std::string HashText(const std::string& message) {
    if (message.empty()) return "";
    // Eight hex digits are 32 bits, read as unsigned and then turned into a signed number, so a
    // hash can be negative: "00000010" gives 16, "ffffffff" gives -1.
    return std::to_string(static_cast<std::int32_t>(std::stoul(ToHex(Sha256(message)).substr(0, 8), nullptr, 16)));
}

}  // namespace

void GraylogTrackingService::CreateDefaultData(SysLogLevel level, const std::string& shortMessage) {
    const auto player = Toolbox::Get<IPlayerService>();
    const auto locale = Toolbox::Get<ILocaleService>();
    // Drops whatever an unflushed record left in the builder, so this has to come before the first
    // field.
    _builder.Begin();
    _builder.AddDataField(_gelfVersionField.Name, _gelfVersionField.Value);
    _builder.AddDataField(_gelfHostField.Name, _gelfHostField.Value);
    _builder.AddDataField(_shortMessageFieldName, shortMessage);
    _builder.AddDataField(_clientMessageFieldName, shortMessage);
    _builder.AddDataField(_logLevelFieldName, static_cast<int>(level));
    _builder.AddDataField(_clientVersionFieldName, Toolbox::Get<IApplicationInfoService>()->BuildNumber());
    _builder.AddDataField(_applicationVersionFieldName, std::string(Application::kVersion));
    // Ship passes the text after its replacements, so messages that differ only in a replaced part
    // share one hash.
    _builder.AddDataField(_messageHashFieldName, HashText(shortMessage));
    // A std::string, so the record holds the quoted text "false" and not the JSON literal.
    _builder.AddDataField(_developmentBuildIdFieldName, std::string("false"));
    // Without a player service the record still goes out, with 0 as the player.
    _builder.AddDataField(_playerIdFieldName, player ? player->PlayerId() : 0);
    _builder.AddDataField(_countryCodeFieldName, locale->CountryCode());
    _builder.AddDataField(_languageCodeFieldName, locale->LanguageCode());
    AddDeviceData();
    _builder.AddDataField(_activeSceneFieldName, Scenes::Get().Active()->Name());
}

void GraylogTrackingService::AddDeviceData() {
    const auto& provider = Toolbox::Get<IDeviceService>()->DeviceInfoProvider();
    // Without a provider the record simply lacks the device fields; CreateDefaultData goes on with
    // the active scene.
    if (!provider) return;
    // Has to come before Facts(), whose result is kept in a local, so that the fields below come
    // from one reading made after the update.
    provider->UpdateDynamicValuesBeforeReading();
    const DeviceFacts facts = provider->Facts();
    _builder.AddDataField(_platformFieldName, facts.PlatformValueForLogTracking);
    _builder.AddDataField(_deviceTypeFieldName, facts.Model);
    _builder.AddDataField(_cpuFieldName, facts.CpuArchitecture);
    _builder.AddDataField(_memoryFieldName, facts.MemorySize);
    _builder.AddDataField(_GpuFieldName, facts.GpuName);
    _builder.AddDataField(_GpuVersionFieldName, facts.GpuVersion);
    _builder.AddDataField(_gpuMemoryFieldName, facts.GpuMemorySize);
    _builder.AddDataField(_graphicsDeviceTypeFieldName, facts.GraphicsDeviceType);
    _builder.AddDataField(_operationSystemFieldName, facts.OperatingSystem);
    _builder.AddDataField(_cpuArchitectureFieldName, facts.CpuArchitecture);
    _builder.AddDataField(_gpuMultiThreadingFieldName, facts.GpuMultiThreadedRenderingCapable);
    _builder.AddDataField(_gpuShaderLevelFieldName, facts.GpuShaderLevel);
    _builder.AddDataField(_screenWidthFieldName, facts.ScreenWidth);
    _builder.AddDataField(_screenHeightFieldName, facts.ScreenHeight);
    _builder.AddDataField(_isFullscreenFieldName, facts.IsRunningInFullscreen);
    _builder.AddDataField(_is64BitFieldName, facts.Is64Bit);
    _builder.AddDataField(_batteryStatusFieldName, facts.BatteryStatus);
    _builder.AddDataField(_batteryLevelFieldName, facts.BatteryLevel);
    _builder.AddDataField(_supportsInstancingFieldName, facts.SupportsInstancing);
    _builder.AddDataField(_maxTextureSizeFieldName, facts.MaxTextureSize);
    _builder.AddDataField(_supportedRenderTargetsFieldName, facts.SupportedRenderTargetCount);
    _builder.AddDataField(_totalDiskSpaceFieldName, facts.TotalDiskSpace);
    _builder.AddDataField(_freeDiskSpaceFieldName, facts.AvailableDiskSpace);
}

}  // namespace VEK::Pelora
