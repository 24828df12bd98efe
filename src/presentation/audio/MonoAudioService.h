/*
 * Declares a content-configured audio service, which owns the pool doing the actual work, and the
 * step that starts it.
 */
#pragma once

#include "app/api/Initializers.h"
#include "presentation/audio/AudioSystem.h"

namespace VEK::Pelora {

/// The toolbox's audio system, on the sources that content lists. Until its start-up step it plays nothing.
class MonoAudioService : public SyncInitializer, public IAudioSystem {
public:
    static void Describe(Type<MonoAudioService>& type);

    std::string Initialize() override;
    std::string Description() const override { return "IAudioSystem"; }

    using IAudioSystem::Play;
    bool Stop(const Ref<AudioAsset>& audioAsset) override;
    Ref<AudioSource> Play(const Ref<AudioAsset>& audioAsset, Vector3 position) override;
    Ref<AudioSource> GetPlayingInstance(const Ref<AudioAsset>& audioAsset) override;

    // The span views a list inside the pool, so it must not be kept across another Initialize.
    SolvaneShared::Sound::SourcePool AudioSources() const;
    SolvaneShared::Sound::PoolEntries PlayingAudioAssets() const;

private:
    std::vector<Ref<AudioSource>> _availableAudioSources;
    // Null until Initialize has run; the forwarding methods test it.
    Owned<SolvaneShared::Sound::AudioSystem> _audioSystem;
};

// Starts whichever audio system the toolbox holds, and has no state of its own.
class MonoAudioInitializer : public SyncInitializer {
public:
    std::string Initialize() override;
    std::string Description() const override { return "IAudioSystem"; }
};

}  // namespace VEK::Pelora
