/*
 * Fills a DeviceFacts record from the engine's device, screen and graphics queries. Initialize
 * gathers the values at the start, UpdateDynamicValuesBeforeReading renews those that change, and
 * Facts then hands out a copy. The refresh and the copy take the same lock, so a reader does not
 * get a half-refreshed record. Initialize takes none and has to finish before the provider is
 * shared between threads.
 */
#include "app/device/DeviceInfoProviders.h"

#include <cmath>
#include "engine/core/Application.h"
#include "engine/input/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/system/DeviceInfo.h"
#include "engine/system/PhoneServices.h"

namespace VEK::Pelora {

namespace {

void ReadSystem(DeviceFacts& facts) {
    facts.OperatingSystem = DeviceInfo::OperatingSystem();
    facts.OperatingSystemFamily = DeviceInfo::OperatingSystemFamily();
    facts.CpuArchitecture = DeviceInfo::ProcessorType();
    facts.CpuProcessorCount = DeviceInfo::ProcessorCount();
    facts.MemorySize = DeviceInfo::MemoryMegabytes();
    // Tells the pointer width of this build, not of the processor: a 32-bit build compares 4 with
    // 8 and gives false even on a 64-bit chip.
    facts.Is64Bit = sizeof(void*) == 8;
    facts.StoreType = VekTrackingStoreType::GOOGLEPLAY;

    const GraphicsFacts graphics = Global<Graphics>().Facts();
    facts.GpuName = graphics.name;
    facts.GpuVendor = graphics.vendor;
    facts.GpuVersion = graphics.version;
    facts.MaxTextureSize = graphics.maxTextureSize;
    facts.SupportedRenderTargetCount = graphics.renderTargetCount;
    // These follow from the one graphics interface that the engine draws with, which does not tell its memory size.
    facts.GraphicsDeviceType = "OpenGLES3";
    facts.GpuShaderLevel = 35;
    facts.SupportsInstancing = true;
}

void ReadScreen(DeviceFacts& facts) {
    const Screen::Display& display = Global<Screen>().CurrentDisplay();
    facts.ScreenWidth = display.width;
    facts.ScreenHeight = display.height;
    facts.ScreenRefreshRate = display.refreshRate;
    facts.IsRunningInFullscreen = display.isFullscreen;
}

void ReadBattery(DeviceFacts& facts) {
    const DeviceInfo::Battery battery = DeviceInfo::ReadBattery();
    facts.BatteryStatus = battery.status;
    facts.BatteryLevel = battery.level;
}

}  // namespace

DeviceFacts DeviceInfoProviderBase::Facts() const {
    // Held until the copy is made, so the caller's record is whole and does not change with later
    // refreshes.
    const std::scoped_lock guard(_lock);
    return _facts;
}

void AndroidDeviceInfoProvider::Initialize() {
    const auto buildField = [](const char* name) { return ReadPhoneField("android.os.Build", name); };
    // Kept for the disk query in each later refresh.
    _storageFolder = Application::Get().dataFolder;
    _facts.PlatformValueForLogTracking = "Android";
    _facts.Model = buildField("MODEL");
    _facts.Brand = buildField("BRAND");
    _facts.Name = buildField("PRODUCT");
    _facts.Manufacturer = buildField("MANUFACTURER");
    _facts.AndroidDevice = buildField("DEVICE");
    _facts.PlatformId = VekTrackingPlatformId::Android;
    ReadSystem(_facts);
    // Must come before the size test below, which divides these pixel counts.
    ReadScreen(_facts);

    const float density = Global<Screen>().CurrentDisplay().dotsPerInch;
    const float width = static_cast<float>(_facts.ScreenWidth) / density;
    const float height = static_cast<float>(_facts.ScreenHeight) / density;
    // Pixels over density give inches. 1080 x 1920 at 480 is 2.25 by 4, a diagonal of about 4.6
    // and so a phone; 1600 x 2560 at 320 is 5 by 8, about 9.4 and so a tablet. Exactly 6 is still
    // a phone.
    const bool isTablet = std::sqrt(width * width + height * height) > kTrackingTabletSizeThreshold;
    _facts.DeviceType = isTablet ? VekTrackingDeviceType::AndroidTablet : VekTrackingDeviceType::AndroidPhone;
}

// The screen is not read again here, so its values stay those of Initialize.
void AndroidDeviceInfoProvider::UpdateDynamicValuesBeforeReading() {
    const std::scoped_lock guard(_lock);
    ReadBattery(_facts);
    const DeviceInfo::DiskSpace disk = DeviceInfo::ReadDiskSpace(_storageFolder);
    _facts.AvailableDiskSpace = disk.availableMegabytes;
    _facts.OccupiedDiskSpace = disk.occupiedMegabytes;
    _facts.TotalDiskSpace = disk.totalMegabytes;
}

// Leaves the screen and battery facts at their defaults until the first refresh reads them.
void UnknownDeviceInfoProvider::Initialize() {
    _facts.PlatformValueForLogTracking = "Unknown";
    _facts.Model = DeviceInfo::Model();
    _facts.Name = DeviceInfo::Name();
    _facts.Brand = _facts.Manufacturer = _facts.AndroidDevice = "";
    ReadSystem(_facts);
}

void UnknownDeviceInfoProvider::UpdateDynamicValuesBeforeReading() {
    const std::scoped_lock guard(_lock);
    ReadScreen(_facts);
    ReadBattery(_facts);
}

}  // namespace VEK::Pelora
