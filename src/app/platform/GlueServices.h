/*
 * Provides small platform services kept as data assets, and the start-up steps that set them
 * going. `AdvertisementInitializer` passes its result to whichever `IAdvertisementService` the
 * toolbox holds, so the identifier stays readable after the step has ended. `FirebaseInitializer`
 * likewise awaits the registered `IFirebaseService` and keeps no state.
 */
#pragma once

#include "app/api/Initializers.h"
#include "app/api/PlatformServices.h"
#include "engine/scene/DataAsset.h"

namespace VEK::Pelora {

class ScriptableApplicationInfoService : public DataAsset, public IApplicationInfoService {
public:
    static void Describe(Type<ScriptableApplicationInfoService>& type);

    int BuildNumber() const override { return _buildNumber; }

private:
    int _buildNumber = 0;
};

class AdvertisementService : public DataAsset, public IAdvertisementService {
public:
    void Initialize(std::string advertisementIdentifier) override {
        _advertisementId = std::move(advertisementIdentifier);
    }
    // Has no value until `Initialize` has run. After that it holds a string even if the platform
    // refused, which tells "not asked yet" from "no identifier".
    const std::optional<std::string>& AdvertisementId() const override { return _advertisementId; }

private:
    std::optional<std::string> _advertisementId;
};

/// Asks the platform for the advertising identifier. A refusal leaves it empty and is no failure.
class AdvertisementInitializer : public FunnelStep<AsyncInitializer> {
public:
    Task<std::string> InitializeAsync() override;
    void RequestAdvertisementIdentifierCallback(const std::string& advertisingId, bool trackingEnabled,
                                                const std::string& errorMessage);

private:
    // Has a value while `InitializeAsync` waits for the callback.
    std::optional<CompletionSource<std::string>> _taskCompletionSource;
};

/// Contacts no push service and never delivers a token.
class FirebaseService : public DataAsset, public IFirebaseService {
public:
    static void Describe(Type<FirebaseService>& type);

    Task<std::string> InitializeAsync() override { co_return ""; }
    bool IsAvailable() const override { return _isAvailable; }
    void RegisterForTokenReceived(Callback<void(std::string)>) override {}
    // There is nothing to undo, as registering does not keep the callback.
    void UnRegisterForTokenReceived(const Callback<void(std::string)>&) override {}

private:
    void OnDestroyed() override { _isAvailable = false; }

    // Comes from the asset; `InitializeAsync` does not change it.
    bool _isAvailable = false;
};

class FirebaseInitializer : public FunnelStep<AsyncInitializer> {
public:
    Task<std::string> InitializeAsync() override;
};

}  // namespace VEK::Pelora
