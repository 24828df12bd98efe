#pragma once

#include <memory>

#include "presentation/api/IAudioSystem.h"
#include "presentation/audio/AudioSourceFinders.h"

namespace VEK::SolvaneShared::Sound {

/// Playing only picks a source of the pool; it allocates nothing.
class AudioSystem final : public Engine::Object, public IAudioSystem {
public:
    void Initialize(std::vector<Engine::Ref<Engine::AudioSource>> sources,
                    std::unique_ptr<IAvailableAudioSourceFinder> finder);

    using IAudioSystem::Play;
    bool Stop(const Engine::Ref<AudioAsset>& audioAsset) override;
    Engine::Ref<Engine::AudioSource> Play(const Engine::Ref<AudioAsset>& audioAsset, Engine::Vector3 position) override;
    Engine::Ref<Engine::AudioSource> GetPlayingInstance(const Engine::Ref<AudioAsset>& audioAsset) override;

    SourcePool AudioSources() const { return _audioSources; }
    PoolEntries PlayingAudioAssets() const { return _playingAudioAssets; }

private:
    /// The size of the pool when no entry holds it.
    std::size_t FirstSlotOf(const Engine::Ref<AudioAsset>& audioAsset) const;

    std::vector<Engine::Ref<Engine::AudioSource>> _audioSources;
    /// An entry stays when its sound ends.
    std::vector<Engine::Ref<AudioAsset>> _playingAudioAssets;
    std::unique_ptr<IAvailableAudioSourceFinder> _audioSourceFinder;
};

}  // namespace VEK::SolvaneShared::Sound
