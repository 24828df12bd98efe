/*
 * Declares the device service, a debug variant and the initializer that installs the service.
 * DeviceUniqueIdentifier fetches a raw identifier through a protected virtual and hashes it, so a
 * subclass can change the source without touching the hashing.
 */
#pragma once

#include "app/api/IDeviceService.h"
#include "app/api/Initializers.h"

namespace VEK::Pelora {

class DeviceService : public Object, public IDeviceService {
public:
    /// Upper-case hexadecimal; "" for an empty text.
    static std::string GetStringSha256Hash(const std::string& text);

    // Empty until SetDeviceInfoProvider has been called.
    const Owned<IDeviceInfoProvider>& DeviceInfoProvider() const override { return _provider; }
    void SetDeviceInfoProvider(Owned<IDeviceInfoProvider> provider) override { _provider = std::move(provider); }
    // Calls the static getter, past the virtual, so it returns the device's own identifier even on
    // DebugDeviceService.
    std::string PlainDeviceUniqueIdentifier() override { return GetPlainDeviceUniqueIdentifierWithoutSha256Hash(); }
    std::string DeviceUniqueIdentifier() override {
        return GetStringSha256Hash(GetDeviceUniqueIdentifierWithoutSha256Hash());
    }
    VekTrackingConnectionType GetConnectionType() override;

protected:
    virtual std::string GetDeviceUniqueIdentifierWithoutSha256Hash() {
        return GetPlainDeviceUniqueIdentifierWithoutSha256Hash();
    }
    static std::string GetPlainDeviceUniqueIdentifierWithoutSha256Hash();

private:
    Owned<IDeviceInfoProvider> _provider;
};

/// Poses as another device on each game server. The client never creates it.
class DebugDeviceService : public DeviceService {
public:
    // Only the front of the key; the host URL is appended to it.
    static constexpr const char* kUniqueDeviceIdPrefsKey = "UniqueDeviceIdPrefsKey";
    static constexpr int kGuidLength = 32;

    static std::string GenerateNewGuid();

private:
    std::string GetDeviceUniqueIdentifierWithoutSha256Hash() override;
};

class MonoDeviceServiceInitializer : public SyncInitializer {
public:
    std::string Description() const override { return "IDeviceService"; }
    std::string Initialize() override;
};

}  // namespace VEK::Pelora
