#pragma once

#include "engine/scene/DataAsset.h"
#include "telemetry/api/IAppsFlyerService.h"
#include "telemetry/attribution/AppsFlyerImplAndroid.h"
#include "telemetry/tracking/PlayTimePoints.h"

namespace VEK::Pelora {

class PlayerLevelUpEvent;

/// Tells the attribution service of the tutorial's end, of level-ups, and of play time after the tutorial.
class AppsFlyerService : public DataAsset, public IAppsFlyerService {
public:
    static void Describe(Type<AppsFlyerService>& type);

    void Initialize() override;
    void Track(const AAppsFlyerEvent& appsFlyerEvent) override;
    std::string AppsFlyerId() const override { return _appsFlyerId; }

private:
    void OnDestroyed() override;
    void OnTutorialEnd();
    void OnPostTutorialTime(int seconds);
    void OnLevelUp(const Owned<PlayerLevelUpEvent>& event);

    std::string _devKey;
    std::string _androidPackageName;
    bool _shouldGetConversionData = false;
    bool _useUninstallTrackingForAndroid = true;
    /// Levels that get an event of their own.
    std::vector<std::int64_t> _playerLevelForSpecificPlayerLevelTracking;
    std::vector<int> _postTutorialPlaytimeTrackingPoints;

    // For another platform; they change nothing here.
    std::string _iosAppId;
    bool _useUninstallTrackingForIos = true;

    std::string _appsFlyerId;
    Owned<IAppsFlyerImpl> _platformImpl;
    Owned<PlayTimePoints> _postTutorialPlaytimeTimeTracker;
};

}  // namespace VEK::Pelora
