/*
 * A data asset with a stored version number and a localization key for a restart text.
 */
#pragma once

#include "app/api/Pelora.h"
#include "presentation/api/LocalizationKey.h"

namespace VEK::Pelora {

class ScriptableAssetBundleVersion : public DataAsset {
public:
    static void Describe(Type<ScriptableAssetBundleVersion>& type) {
        type.Field("_currentVersion", &ScriptableAssetBundleVersion::_currentVersion)
            .Field("_restartClientLocalizationKey", &ScriptableAssetBundleVersion::_restartClientLocalizationKey);
    }

    // The stored version may be ahead: with 5 stored, 4 and 5 pass and 6 does not. Against
    // RemoteVersion, which is 0, a stored 0 already passes.
    bool IsCurrentVersionValid(int remoteVersion) const { return _currentVersion >= remoteVersion; }
    /// The client asks nobody for one.
    static int RemoteVersion() { return 0; }

private:
    int _currentVersion = 0;
    Ref<LocalizationKey> _restartClientLocalizationKey;
};

}  // namespace VEK::Pelora
