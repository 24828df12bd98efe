/*
 * Connects game events to install attribution. Initialize, called once a player id is known, sets
 * the key and customer id, starts the platform part, and then listens for the tutorial's end and
 * for level-ups. The tutorial's end in turn creates the play-time tracker, whose callback reports
 * minutes. These reports all go through Track, which sends an event's name and values to the
 * shared Attribution object.
 */
#include "telemetry/attribution/AppsFlyerService.h"

#include <algorithm>

#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "engine/system/PhoneServices.h"
#include "telemetry/attribution/AppsFlyerEvents.h"
#include "telemetry/records/TrackingDataProviders.h"
#include "tutorial/api/TutorialEndEvent.h"
#include "world/api/IPlayerService.h"
#include "world/api/PlayerLevelUpEvent.h"

namespace VEK::Pelora {

void AppsFlyerService::Describe(Type<AppsFlyerService>& type) {
    using Self = AppsFlyerService;
    type.Field("_devKey", &Self::_devKey)
        .Field("_iosAppId", &Self::_iosAppId)
        .Field("_androidPackageName", &Self::_androidPackageName)
        .Field("_shouldGetConversionData", &Self::_shouldGetConversionData)
        .Field("_useUninstallTrackingForAndroid", &Self::_useUninstallTrackingForAndroid)
        .Field("_useUninstallTrackingForIos", &Self::_useUninstallTrackingForIos)
        .Field("_playerLevelForSpecificPlayerLevelTracking", &Self::_playerLevelForSpecificPlayerLevelTracking)
        .Field("_postTutorialPlaytimeTrackingPoints", &Self::_postTutorialPlaytimeTrackingPoints);
}

void AppsFlyerService::Initialize() {
    const auto player = Toolbox::Get<IPlayerService>();
    const std::int64_t playerId = player ? player->PlayerId() : 0;
    // A missing player service counts as id 0. The problem is logged, and set-up still goes on
    // with that id.
    if (playerId == 0) {
        Log::Error<AppsFlyerService>(
            "Player id is not set yet, this will invalidate all tracking events. Please make sure to initialize after "
            "getting a player id");
    }
    Attribution& attribution = Global<Attribution>();
    // Key and customer id are set before the platform part calls Start.
    attribution.SetKey(_devKey);
    attribution.SetDebug(false);
    attribution.SetCustomerUserId(Toolbox::Get<ITrackingDataProviderService>()->GetPING(playerId));
    _platformImpl = MakeOwned<AppsFlyerImplAndroid>();
    _platformImpl->Initialize(_androidPackageName, _devKey, _shouldGetConversionData, _useUninstallTrackingForAndroid);
    // Read only after the start; AppsFlyerId returns this copy from now on.
    _appsFlyerId = attribution.InstallationId();

    const auto events = Toolbox::Get<IEventsDispatcher>();
    events->AddListener<TutorialEndEvent>({this, &AppsFlyerService::OnTutorialEnd});
    events->AddListener<PlayerLevelUpEvent>({this, &AppsFlyerService::OnLevelUp});
}

void AppsFlyerService::Track(const AAppsFlyerEvent& appsFlyerEvent) {
    Global<Attribution>().TrackEvent(appsFlyerEvent.Id(), appsFlyerEvent.EventValues());
}

void AppsFlyerService::OnDestroyed() {
    // The member is empty if Initialize has not run. It is emptied before the call, and the old
    // object lives until Dispose has returned.
    if (_platformImpl) std::exchange(_platformImpl, nullptr)->Dispose();
}

void AppsFlyerService::OnTutorialEnd() {
    // Unregistering first makes this a one-time report, so the play-time tracker below is not made
    // anew by a later event.
    Toolbox::Get<IEventsDispatcher>()->RemoveListener<TutorialEndEvent>({this, &AppsFlyerService::OnTutorialEnd});
    Track(AppsFlyerTutorialCompletionEvent());
    _postTutorialPlaytimeTimeTracker = MakeOwned<PlayTimePoints>(
        _postTutorialPlaytimeTrackingPoints, Callback<void(int)>{this, &AppsFlyerService::OnPostTutorialTime});
}

void AppsFlyerService::OnPostTutorialTime(int seconds) {
    // Divided as a float to keep part minutes: 90 seconds give 1.5, where whole numbers would give
    // 1.
    Track(AppsFlyerPostTutorialTime(static_cast<float>(seconds) / 60));
}

void AppsFlyerService::OnLevelUp(const Owned<PlayerLevelUpEvent>& event) {
    Track(AppsFlyerPlayerLevelAchieved(event->Level));
    // With 5 and 10 listed, reaching 5 sends both events and reaching 6 only the general one.
    if (std::ranges::count(_playerLevelForSpecificPlayerLevelTracking, event->Level) > 0) {
        Track(AppsFlyerSpecificPlayerLevelAchieved(event->Level));
    }
}

}  // namespace VEK::Pelora
