#pragma once

#include "app/api/PlatformServices.h"

namespace VEK::Pelora {

/// The part of the attribution service's set-up that differs between platforms.
class IAppsFlyerImpl : public Interface {
public:
    virtual void Initialize(const std::string& appId, const std::string& devKey, bool shouldGetConversionData,
                            bool useUninstallTracking) = 0;
    virtual void Dispose() = 0;
};

class AppsFlyerImplAndroid : public Object, public IAppsFlyerImpl {
public:
    void Initialize(const std::string& appId, const std::string& devKey, bool shouldGetConversionData,
                    bool useUninstallTracking) override;
    void Dispose() override;

private:
    void OnTokenReceived(const std::string& token);

    /// Set while it listens for push tokens.
    Ref<IFirebaseService> _pushTokens;
};

}  // namespace VEK::Pelora
