#pragma once

#include "presentation/api/AudioAsset.h"

namespace VEK::SolvaneShared::Sound {

/// Plays sounds on a fixed pool of sources.
class IAudioSystem : public Engine::Interface {
public:
    /// Stops the first source that last played it, and returns whether that was still playing.
    virtual bool Stop(const Engine::Ref<AudioAsset>& audioAsset) = 0;

    /// Where that object is now, or with none at the origin.
    Engine::Ref<Engine::AudioSource> Play(const Engine::Ref<AudioAsset>& audioAsset,
                                          const Engine::Ref<Engine::SceneObject>& sourceOfAudio = nullptr) {
        return Play(audioAsset, sourceOfAudio ? sourceOfAudio->Position() : Engine::Vector3());
    }
    /// Empty when the sound's policy refuses, or no source is to be had.
    virtual Engine::Ref<Engine::AudioSource> Play(const Engine::Ref<AudioAsset>& audioAsset,
                                                  Engine::Vector3 position) = 0;

    /// The first source that last played it, if that is still playing.
    virtual Engine::Ref<Engine::AudioSource> GetPlayingInstance(const Engine::Ref<AudioAsset>& audioAsset) = 0;
};

}  // namespace VEK::SolvaneShared::Sound

namespace VEK::Pelora {
using SolvaneShared::Sound::IAudioSystem;
}
