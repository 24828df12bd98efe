/*
 * Asks the platform for the advertising identifier and hands the answer to the advertisement
 * service, describes the fields of two assets, and forwards Firebase start-up to the registered
 * service.
 */
#include "app/platform/GlueServices.h"

#include "app/api/Toolbox.h"
#include "engine/system/PhoneServices.h"

namespace VEK::Pelora {

void ScriptableApplicationInfoService::Describe(Type<ScriptableApplicationInfoService>& type) {
    type.Field("_buildNumber", &ScriptableApplicationInfoService::_buildNumber);
}

Task<std::string> AdvertisementInitializer::InitializeAsync() {
    // Set before the request, so that a callback arriving during it finds something to answer.
    const CompletionSource<std::string> answer = _taskCompletionSource.emplace();
    if (!RequestAdvertisingIdentifier({this, &AdvertisementInitializer::RequestAdvertisementIdentifierCallback}))
        answer.SetResult("");
    // One await covers both outcomes, since a refused request has been answered above.
    const std::string identifier = co_await answer.GetTask();
    Toolbox::Get<IAdvertisementService>()->Initialize(identifier);
    _taskCompletionSource.reset();
    co_return "";
}

void AdvertisementInitializer::RequestAdvertisementIdentifierCallback(const std::string& advertisingId, bool,
                                                                      const std::string& errorMessage) {
    // After the reset there is nothing to answer, and a late call does nothing.
    if (const auto answer = _taskCompletionSource) answer->SetResult(errorMessage.empty() ? advertisingId : "");
}

void FirebaseService::Describe(Type<FirebaseService>& type) {
    type.Field("_isAvailable", &FirebaseService::_isAvailable);
}

Task<std::string> FirebaseInitializer::InitializeAsync() {
    co_return co_await Toolbox::Get<IFirebaseService>()->InitializeAsync();
}

}  // namespace VEK::Pelora
