#pragma once

#include <span>

#include "presentation/api/AudioAsset.h"

namespace VEK::SolvaneShared::Sound {

using SourcePool = std::span<const Engine::Ref<Engine::AudioSource>>;
/// For each source of the pool, the sound last started on it.
using PoolEntries = std::span<const Engine::Ref<AudioAsset>>;

class IAvailableAudioSourceFinder {
public:
    static constexpr int kNone = -1;

    virtual ~IAvailableAudioSourceFinder() = default;
    /// An index into the pool, or `kNone`.
    virtual int FindAvailableSource(const AudioAsset& audioAsset, SourcePool sources, PoolEntries entries) const = 0;
};

/// The first source that is playing the sound.
class FindPlayingAudioSource final : public IAvailableAudioSourceFinder {
public:
    int FindAvailableSource(const AudioAsset& audioAsset, SourcePool sources, PoolEntries entries) const override;
};

/// The first idle source, or else that of the least important sound of the same group below this one's priority.
class FindFreeAudioSourceByPrio final : public IAvailableAudioSourceFinder {
public:
    int FindAvailableSource(const AudioAsset& audioAsset, SourcePool sources, PoolEntries entries) const override;
};

/// By what the sound says about being played twice.
class FindAudioSourceByPolicy final : public IAvailableAudioSourceFinder {
public:
    int FindAvailableSource(const AudioAsset& audioAsset, SourcePool sources, PoolEntries entries) const override;

private:
    FindPlayingAudioSource _findPlaying;
    FindFreeAudioSourceByPrio _findFree;
};

}  // namespace VEK::SolvaneShared::Sound
