/*
 * Starts attribution on Android, optionally with an object to receive conversion callbacks, and
 * passes push tokens on for uninstall tracking until disposed.
 */
#include "telemetry/attribution/AppsFlyerImplAndroid.h"

#include "app/api/PeloraAppsFlyerTrackerCallbacks.h"
#include "app/api/Toolbox.h"
#include "engine/scene/Scenes.h"
#include "engine/system/PhoneServices.h"

namespace VEK::Pelora {

void AppsFlyerImplAndroid::Initialize(const std::string& appId, const std::string& devKey, bool shouldGetConversionData,
                                      bool useUninstallTracking) {
    const std::string callbackObjectName = shouldGetConversionData ? "AppsFlyerTrackerCallbacks" : "";
    if (shouldGetConversionData) {
        // Created under the same name that Start receives below, and before that call, so the
        // receiver exists when attribution begins. It is kept across scene loads to outlive the
        // current scene.
        const Ref<SceneObject> callbacks = SceneObject::Create(callbackObjectName);
        callbacks->AddComponent<PeloraAppsFlyerTrackerCallbacks>();
        Scenes::Get().KeepAcrossLoads(callbacks);
    }
    Global<Attribution>().SetAppId(appId);
    Global<Attribution>().Start(devKey, callbackObjectName);

    if (!useUninstallTracking || !Toolbox::Get<IFirebaseService>()->IsAvailable()) return;
    // Set only when listening is about to start, which is how Dispose knows whether there is
    // anything to unregister.
    _pushTokens = Toolbox::Get<IFirebaseService>();
    _pushTokens->RegisterForTokenReceived({this, &AppsFlyerImplAndroid::OnTokenReceived});
}

void AppsFlyerImplAndroid::Dispose() {
    if (_pushTokens) _pushTokens->UnRegisterForTokenReceived({this, &AppsFlyerImplAndroid::OnTokenReceived});
}

void AppsFlyerImplAndroid::OnTokenReceived(const std::string& token) {
    Global<Attribution>().UpdateUninstallToken(token);
}

}  // namespace VEK::Pelora
