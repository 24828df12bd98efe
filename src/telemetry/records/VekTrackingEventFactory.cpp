/*
 * Builds the tracking records from the current state of device, screen, player and services. Each
 * Create method makes a record, lets FillCommonValues write the identity, player and time, and
 * then adds the values of its own event. Services are looked up in the Toolbox at every call, so
 * they have to be registered before the first record that needs them; only the localization and
 * player services may be missing. The factory itself keeps just the two name endings, the session
 * count and the saved player id.
 */
#include "telemetry/records/VekTrackingEventFactory.h"

#include <cmath>

#include "app/api/IDeviceService.h"
#include "app/api/ISaveService.h"
#include "app/api/ITimeService.h"
#include "app/api/PlatformServices.h"
#include "app/api/Toolbox.h"
#include "engine/core/Clock.h"
#include "engine/core/Enum.h"
#include "engine/core/Global.h"
#include "engine/input/Screen.h"
#include "engine/system/Unicode.h"
#include "net/api/INetworkServiceStarter.h"
#include "presentation/api/DateTimeHelper.h"
#include "presentation/api/ILocaleService.h"
#include "presentation/api/ILocalizationService.h"
#include "telemetry/records/PerformanceMeasureData.h"
#include "telemetry/records/TrackingDataProviders.h"
#include "telemetry/records/VekTrackingEventClientFunnel.h"
#include "telemetry/records/VekTrackingEventConnection.h"
#include "telemetry/records/VekTrackingEventDeviceInformation.h"
#include "telemetry/records/VekTrackingEventFeedback.h"
#include "telemetry/records/VekTrackingEventFpsAndMemoryUsage.h"
#include "world/api/IPlayerService.h"

namespace VEK::Pelora {
namespace {

Ref<IDeviceService> Device() {
    return Toolbox::Get<IDeviceService>();
}

std::string DeviceLanguage() {
    return Toolbox::Get<ILocaleService>()->LanguageCode();
}

// Empty while no localization service is registered, so that records can be made before it exists.
std::string ClientLanguage() {
    const auto localization = Toolbox::Get<ILocalizationService>();
    return localization ? localization->LocaleCode() : "";
}

}  // namespace

Owned<IVekTrackingEvent> VekTrackingEventFactory::CreateClientFunnelEvent(const std::string& eventName,
                                                                          ClientFunnelEventNamePostfix postfix) {
    std::string name = eventName;
    // With the postfix Start and an ending of "_start", the name "load" becomes "load_start" and
    // is sent as "LOAD_START". A postfix other than Start and End adds nothing.
    if (postfix == ClientFunnelEventNamePostfix::Start) name += _postFixForStart;
    if (postfix == ClientFunnelEventNamePostfix::End) name += _postFixForEnd;

    const auto record = VekTrackingEventClientFunnel::GetOrCreate();
    // Replaces only the common part, so the number that GetOrCreate has put in
    // gamestate_count_session stays.
    FillCommonValues(*record);
    record->gamestate_name = ToUpperInvariant(name);
    // From seconds to whole milliseconds: 12.5 becomes 12500.
    record->session_length_ms = TruncateToInt(Toolbox::Get<ITimeService>()->RealTimeSinceStartup() * 1000);
    record->account_hash = Device()->PlainDeviceUniqueIdentifier();
    record->device_language_code = DeviceLanguage();
    record->client_language_code = ClientLanguage();
    record->client_version = std::to_string(Toolbox::Get<IApplicationInfoService>()->BuildNumber());
    record->connection_type_name = EnumName(Device()->GetConnectionType());
    // A count of 0, as before Initialize, also reads as the first session; REGULAR_SESSION starts
    // at 2.
    record->session_type_name = _sessionCount > 1 ? "REGULAR_SESSION" : "FIRST_SESSION";
    record->session_count = _sessionCount;

    const auto& provider = Device()->DeviceInfoProvider();
    // A funnel step can be recorded before the device has an info provider; the other facts then
    // keep their defaults and the store is given as QH360.
    const DeviceFacts facts = provider ? provider->Facts() : DeviceFacts{.StoreType = VekTrackingStoreType::QH360};
    record->device_id = record->platform_id = static_cast<int>(facts.PlatformId);
    record->install_source_name = EnumName(facts.StoreType);
    return record;
}

Owned<IVekTrackingEvent> VekTrackingEventFactory::CreateDeviceInformationEvent() {
    constexpr int kScreenSizeFactor = 10;
    // The facts are copied in the next line, so values that change while the app runs have to be
    // brought up to date before it.
    Device()->DeviceInfoProvider()->UpdateDynamicValuesBeforeReading();
    const DeviceFacts facts = Device()->DeviceInfoProvider()->Facts();
    const Screen& screen = Global<Screen>();

    const auto record = MakeOwned<VekTrackingEventDeviceInformation>();
    FillCommonValues(*record);
    record->account_hash = Device()->PlainDeviceUniqueIdentifier();
    record->platform_id = record->device_id = static_cast<int>(facts.PlatformId);
    record->device_unique_id = Device()->DeviceUniqueIdentifier();
    record->device_language = DeviceLanguage();
    record->device_os = facts.OperatingSystem;
    record->device_model = facts.Name;
    record->android_device_name = facts.AndroidDevice;
    record->screen_dpi = TruncateToInt(screen.CurrentDisplay().dotsPerInch);
    record->screen_resolution_x = screen.CurrentDisplay().width;
    record->screen_resolution_y = screen.CurrentDisplay().height;
    // The size is ten times Screen's own width and height, 19200 for 1920, whereas the resolution
    // above is the display's, unscaled.
    record->screen_size_x = screen.Width() * kScreenSizeFactor;
    record->screen_size_y = screen.Height() * kScreenSizeFactor;
    record->cpu_name = facts.CpuArchitecture;
    record->processor_count = facts.CpuProcessorCount;
    // Both memory values are at least 1. With 4096 in total and 1500.5 in use, 2595.5 is free and
    // rounds up to 2596; use above the total would give a negative number and is sent as 1.
    record->cpu_memory_total = std::max(1, facts.MemorySize);
    record->cpu_memory_free =
        std::max(1, TruncateToInt(std::ceil(static_cast<float>(facts.MemorySize) - UsedMegabytes())));
    record->is_64bit = facts.Is64Bit ? 1 : 0;
    record->gpu_name = facts.GpuName;
    record->gpu_vendor = facts.GpuVendor;
    record->gpu_version = facts.GpuVersion;
    record->gpu_memory = facts.GpuMemorySize;
    record->sd_hd_resolution = "";
    record->store_id = static_cast<int>(facts.StoreType);
    record->advertiser_id = record->advertiser_vendor = "0";
    record->free_disk_space = facts.AvailableDiskSpace;
    return record;
}

Owned<IVekTrackingEvent> VekTrackingEventFactory::CreateFeedbackEvent(VekTrackingFeedbackSource feedbackSource,
                                                                      const std::string& text) {
    const auto record = MakeOwned<VekTrackingEventFeedback>();
    FillCommonValues(*record);
    record->feedback_source_language_code = ClientLanguage();
    record->feedback_source_id = static_cast<int>(feedbackSource);
    // The underscore is there even without a platform value: "abc" and "hi" give "abc_hi", and no
    // value gives "_hi".
    record->feedback_data =
        Device()->DeviceInfoProvider()->Facts().PlatformValueForLogTracking.value_or("") + "_" + text;
    return record;
}

Owned<IVekTrackingEvent> VekTrackingEventFactory::CreatePerformanceMeasureEvent(
    const std::string& performanceTrigger, const PerformanceMeasureData& data,
    const std::string& criticalFrameTimeRatio) {
    const auto record = MakeOwned<VekTrackingEventFpsAndMemoryUsage>();
    FillCommonValues(*record);
    record->client_trigger_name = ToUpperInvariant(performanceTrigger);
    record->fps = data.Fps;
    record->memory_usage = data.Memory;
    record->fps_max = std::to_string(data.MaxFps);
    record->fps_min = std::to_string(data.MinFps);
    record->fps_average = std::to_string(data.MeanFps);
    record->memory_max = data.MaxMemory;
    record->memory_min = data.MinMemory;
    record->memory_average = data.MeanMemory;
    record->critical_frame_times_ratio = criticalFrameTimeRatio;
    return record;
}

Owned<IVekTrackingEvent> VekTrackingEventFactory::CreateConnectionEvent(int pingTime) {
    // The endpoint counts zones from 1, which is twelve hours behind UTC.
    constexpr int kZoneOfUtc = 13;
    const DeviceFacts facts = Device()->DeviceInfoProvider()->Facts();

    const auto record = MakeOwned<VekTrackingEventConnection>();
    FillCommonValues(*record);
    record->lang = DeviceLanguage();
    record->conTime = std::to_string(Toolbox::Get<INetworkServiceStarter>()->TimeForLastConnectionInMs());
    record->roundTime = std::to_string(pingTime);
    record->accountHash = Device()->PlainDeviceUniqueIdentifier();
    record->referrer = "0";
    record->connectionType = EnumName(Device()->GetConnectionType());
    // Whole hours only: UTC gives 13, UTC+2 gives 15, and UTC+5:30 is cut to 5 and gives 18.
    record->clientTimeZone = Clock::LocalOffsetSeconds() / 3600 + kZoneOfUtc;
    record->storeId = static_cast<int>(facts.StoreType);
    // This is the device type, while the funnel and device information records put the platform id
    // in device_id.
    record->deviceId = static_cast<int>(facts.DeviceType);
    return record;
}

void VekTrackingEventFactory::FillCommonValues(CommonRecordValues& record) {
    const auto identity = Toolbox::Get<ITrackingDataProviderService>();
    // Overwrites the whole common struct, so a common field set before this call is lost.
    record = {.gameId = identity->GameId(),
              .networkId = identity->NetworkId(),
              .instanceId = identity->InstanceId(),
              .zoneId = identity->ZoneId(),
              .playerId = std::to_string(PlayerId()),
              .client_timestamp = static_cast<int>(DateTimeHelper::ToUnixTime(DateTime::UtcNow()))};
}

std::int64_t VekTrackingEventFactory::PlayerId() {
    // An id of 0 counts as not logged in. The service is asked each time, so records switch to the
    // real id as soon as it is known, even after the saved one was used.
    if (const auto player = Toolbox::Get<IPlayerService>(); player && player->PlayerId() != 0)
        return player->PlayerId();
    // Read from the save once and kept; a later change of the stored id is not seen by this
    // factory.
    if (!_savedPlayerId) {
        _savedPlayerId = Toolbox::Get<ISaveService>()->GetLong(Toolbox::Get<ISaveKeyService>()->KeyForPlayerId());
    }
    return *_savedPlayerId;
}

}  // namespace VEK::Pelora
