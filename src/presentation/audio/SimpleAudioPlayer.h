#pragma once

#include "app/api/Pelora.h"
#include "presentation/api/AudioAsset.h"

namespace VEK::Pelora {

/// Plays one sound through the pool.
class SimpleAudioPlayer : public Component {
public:
    static void Describe(Type<SimpleAudioPlayer>& type);

    void Play();
    void Stop();

private:
    void OnEnabled() override;
    void OnDisabled() override;
    Task<> PlayAsync();

    std::string _audioToPlayRef;
    /// With none, it plays at the origin.
    Ref<SceneObject> _transformToPlayMusic;
    bool _shouldPlayOnEnable = true;
    bool _shouldStopOnDisable = true;

    Ref<AudioAsset> _loadedAudioAsset;
    /// Played, and not stopped since.
    bool _isWanted = false;
    bool _isLoading = false;
};

}  // namespace VEK::Pelora
