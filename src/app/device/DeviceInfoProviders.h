#pragma once

#include <mutex>
#include "app/api/IDeviceService.h"

namespace VEK::Pelora {

/// Holds the facts, and fills none of them.
class DeviceInfoProviderBase : public Object, public IDeviceInfoProvider {
public:
    void Initialize() override {}
    void UpdateDynamicValuesBeforeReading() override {}
    DeviceFacts Facts() const override;

protected:
    /// Log shipping refreshes and reads the facts on whichever thread logs.
    mutable std::mutex _lock;
    DeviceFacts _facts;
};

/// The one provider that the client creates.
class AndroidDeviceInfoProvider : public DeviceInfoProviderBase {
public:
    /// The screen's diagonal in inches above which a device is a tablet.
    static constexpr float kTrackingTabletSizeThreshold = 6;

    void Initialize() override;
    void UpdateDynamicValuesBeforeReading() override;

private:
    std::string _storageFolder;
};

class UnknownDeviceInfoProvider : public DeviceInfoProviderBase {
public:
    void Initialize() override;
    void UpdateDynamicValuesBeforeReading() override;
};

// The providers of the other platforms report nothing in this client.

class AppleDeviceInfoProvider : public DeviceInfoProviderBase {
public:
    static constexpr const char* kAppleBrand = "Apple";
    static constexpr const char* kAppleManufacturer = "Apple";
};

class IosDeviceInfoProvider : public AppleDeviceInfoProvider {};
class MacDeviceInfoProvider : public AppleDeviceInfoProvider {};
class EditorDeviceInfoProvider : public DeviceInfoProviderBase {};
class WebGlDeviceInfoProvider : public DeviceInfoProviderBase {};
class WindowsDeviceInfoProvider : public DeviceInfoProviderBase {};

}  // namespace VEK::Pelora
