#pragma once

#include <optional>
#include "app/api/Pelora.h"
#include "engine/core/Ref.h"
#include "telemetry/api/VekTrackingEnums.h"

namespace VEK::Pelora {

/// What a provider knows of the device. A text that it has not filled is none.
struct DeviceFacts {
    using Text = std::optional<std::string>;

    Text PlatformValueForLogTracking;
    Text Model;
    Text Brand;
    Text Name;
    Text Manufacturer;
    Text AndroidDevice;
    Text OperatingSystem;
    Text OperatingSystemFamily;
    Text CpuArchitecture;
    int CpuProcessorCount = 0;
    int MemorySize = 0;  ///< megabytes, like the other sizes
    Text GpuName;
    Text GpuVendor;
    Text GpuVersion;
    int GpuMemorySize = 0;
    bool GpuMultiThreadedRenderingCapable = false;
    int GpuShaderLevel = 0;
    Text GraphicsDeviceType;
    int ScreenWidth = 0;
    int ScreenHeight = 0;
    int ScreenRefreshRate = 0;
    bool IsRunningInFullscreen = false;
    bool Is64Bit = false;
    Text BatteryStatus;
    float BatteryLevel = 0;
    bool SupportsInstancing = false;
    int MaxTextureSize = 0;
    int SupportedRenderTargetCount = 0;
    VekTrackingStoreType StoreType{};
    VekTrackingPlatformId PlatformId{};
    VekTrackingDeviceType DeviceType{};
    int AvailableDiskSpace = 0;
    int OccupiedDiskSpace = 0;
    int TotalDiskSpace = 0;
};

class IDeviceInfoProvider : public Interface {
public:
    /// Fills the facts that do not change.
    virtual void Initialize() = 0;
    /// Refreshes battery and disk space. On the client's provider, any thread may call this and `Facts`.
    virtual void UpdateDynamicValuesBeforeReading() = 0;
    virtual DeviceFacts Facts() const = 0;
};

class IDeviceService : public Interface {
public:
    /// Empty until it is set.
    virtual const Owned<IDeviceInfoProvider>& DeviceInfoProvider() const = 0;
    virtual void SetDeviceInfoProvider(Owned<IDeviceInfoProvider> provider) = 0;
    virtual std::string PlainDeviceUniqueIdentifier() = 0;
    /// Hashed: 64 upper-case hexadecimal digits.
    virtual std::string DeviceUniqueIdentifier() = 0;
    virtual VekTrackingConnectionType GetConnectionType() = 0;
};

}  // namespace VEK::Pelora
