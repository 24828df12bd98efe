/*
 * Builds the names under which the client stores its values on the device. A key is a fixed text,
 * to which some methods append the scene, the player or the host. The result is put together anew
 * on each call, so after a change of scene or player the same method can name another entry.
 * Reading a value back therefore needs the same scene, player and host as when it was written.
 */
#pragma once

#include "app/api/ISaveService.h"
#include "app/api/Initializers.h"

namespace VEK::Pelora {

/// The keys that the client uses. None depends on the game server.
class SimpleSaveKeyService : public Object, public ISaveKeyService {
public:
    // These texts are the stored names themselves. If one changes, values saved under the old name
    // are no longer found.
    static constexpr const char* kUniqueDeviceId = "ACCOUNT_UUID";
    static constexpr const char* kPlayerId = "ACCOUNT_PLAYER_ID";
    static constexpr const char* kTrackingId = "ACCOUNT_TRACKING_ID";
    static constexpr const char* kLoginTokenId = "ACCOUNT_TOKEN_ID";
    static constexpr const char* kLastSeedSelected = "LAST_SEED_ID_SELECTED";
    static constexpr const char* kLastForegroundTime = "LAST_FOREGROUND_TIME";
    static constexpr const char* kLastPlayerPosition = "LAST_PLAYER_POSITION";
    static constexpr const char* kAlreadySeenSceneOpening =
        "ALREDAY_SEEN_SCENE_OPENING";  // as stored on players' devices
    static constexpr const char* kNeverShowSceneOpening = "NEVER_SHOW_SCENE_OPENING";
    static constexpr const char* kSkipTutorial = "SKIP_TUTORIAL";
    static constexpr const char* kSessionCount = "SESSION_COUNT";
    static constexpr const char* kLastConnectedHost = "LAST_CONNECTED_HOST";

    std::string KeyForRandomDeviceId() override { return kUniqueDeviceId; }
    std::string KeyForPlayerId() override { return kPlayerId; }
    std::string KeyForTrackingId() override { return kTrackingId; }
    std::string KeyForLoginTokenId() override { return kLoginTokenId; }
    std::string KeyForLastSeedSelectedForField() override { return kLastSeedSelected; }
    std::string KeyForLastForegroundTime() override { return kLastForegroundTime; }
    std::string KeyForLastPlayerPosition() override { return kLastPlayerPosition; }
    // One entry for each scene: scene 3 gives "ALREDAY_SEEN_SCENE_OPENING3".
    std::string KeyForAlreadySeenSceneOpening() override { return kAlreadySeenSceneOpening + CurrentSceneId(); }
    std::string KeyForNeverShowSceneOpening() override { return kNeverShowSceneOpening; }
    std::string KeyForSkipTutorial() override { return kSkipTutorial; }
    std::string KeyForSessionCount() override { return kSessionCount; }
    std::string KeyForLastConnectedHost() override { return kLastConnectedHost; }
    // Works on a finished key: with player 42, "SESSION_COUNT" becomes "SESSION_COUNT_42".
    std::string ToPlayerKey(const std::string& key) override { return key + "_" + PlayerId(); }

protected:
    static std::string CurrentSceneId();
    static std::string PlayerId();
};

/// Keeps the accounts of different servers, and the values of different players, apart. The client never creates it.
class HostSaveKeyService : public SimpleSaveKeyService {
public:
    // The parts are joined without a separator, and their order belongs to the stored name. Keys
    // that are not overridden in this class, such as the session count, stay common to all hosts.
    // The key for the last connected host has to be one of them, since Host() may read that entry
    // to find the host.
    std::string KeyForRandomDeviceId() override { return kUniqueDeviceId + Host(); }
    std::string KeyForPlayerId() override { return kPlayerId + Host(); }
    std::string KeyForTrackingId() override { return kTrackingId + Host(); }
    std::string KeyForLoginTokenId() override { return kLoginTokenId + Host(); }
    std::string KeyForLastSeedSelectedForField() override { return kLastSeedSelected + Host() + PlayerId(); }
    // Holds the player but not the host, so equal player ids on two servers share this entry.
    std::string KeyForLastForegroundTime() override { return kLastForegroundTime + PlayerId(); }
    std::string KeyForLastPlayerPosition() override { return kLastPlayerPosition + Host() + PlayerId(); }
    std::string KeyForAlreadySeenSceneOpening() override {
        return kAlreadySeenSceneOpening + CurrentSceneId() + Host() + PlayerId();
    }

private:
    /// The selected server, or before one is selected the one last connected to.
    static std::string Host();
};

class MonoDeviceSaveKeyInitializer : public SyncInitializer {
public:
    std::string Description() const override { return "ISaveKeyService"; }
    std::string Initialize() override;
};

}  // namespace VEK::Pelora
