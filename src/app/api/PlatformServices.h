#pragma once

#include "app/api/Pelora.h"
#include "engine/core/Callback.h"
#include "engine/core/Task.h"

namespace VEK::Pelora {

class IApplicationInfoService : public Interface {
public:
    virtual int BuildNumber() const = 0;
};

class IAdvertisementService : public Interface {
public:
    virtual void Initialize(std::string advertisementIdentifier) = 0;
    /// None before its start-up step has run; "" after a failed request.
    virtual const std::optional<std::string>& AdvertisementId() const = 0;
};

/// The source of push tokens.
class IFirebaseService : public Interface {
public:
    virtual Task<std::string> InitializeAsync() = 0;
    virtual bool IsAvailable() const = 0;
    virtual void RegisterForTokenReceived(Callback<void(std::string)> tokenHandler) = 0;
    virtual void UnRegisterForTokenReceived(const Callback<void(std::string)>& tokenHandler) = 0;
};

}  // namespace VEK::Pelora
