/*
 * Plays sounds on a fixed pool and notes for each slot the asset last started there. Play asks the
 * finder for a slot, records the asset, then places the source and hands it to the asset; stopping
 * and querying search those notes. Initialize must run before Play, which uses the finder
 * untested.
 */
#include "presentation/audio/AudioSystem.h"

#include <algorithm>

namespace VEK::SolvaneShared::Sound {

using namespace Engine;

void AudioSystem::Initialize(std::vector<Ref<AudioSource>> sources,
                             std::unique_ptr<IAvailableAudioSourceFinder> finder) {
    _audioSources = std::move(sources);
    // One empty entry per source keeps both lists the same length, as the finders and FirstSlotOf
    // require.
    _playingAudioAssets.assign(_audioSources.size(), nullptr);
    _audioSourceFinder = std::move(finder);
}

bool AudioSystem::Stop(const Ref<AudioAsset>& audioAsset) {
    const std::size_t slot = FirstSlotOf(audioAsset);
    if (slot == _audioSources.size()) return false;
    // Read before stopping, so the result is false for a sound that had already ended.
    const bool wasPlaying = _audioSources[slot]->IsPlaying();
    _audioSources[slot]->Stop();
    _playingAudioAssets[slot] = nullptr;
    return wasPlaying;
}

Ref<AudioSource> AudioSystem::Play(const Ref<AudioAsset>& audioAsset, Vector3 position) {
    const int found = _audioSourceFinder->FindAvailableSource(*audioAsset, _audioSources, _playingAudioAssets);
    if (found < 0) return nullptr;
    const auto slot = static_cast<std::size_t>(found);
    const Ref<AudioSource>& source = _audioSources.at(slot);
    _playingAudioAssets[slot] = audioAsset;
    source->GetSceneObject()->SetPosition(position);
    audioAsset->WriteOnAudioSource(*source);
    return source;
}

Ref<AudioSource> AudioSystem::GetPlayingInstance(const Ref<AudioAsset>& audioAsset) {
    const std::size_t slot = FirstSlotOf(audioAsset);
    return slot < _audioSources.size() && _audioSources[slot]->IsPlaying() ? _audioSources[slot] : nullptr;
}

std::size_t AudioSystem::FirstSlotOf(const Ref<AudioAsset>& audioAsset) const {
    // Unused entries are null too, so a search for null would match one of them.
    if (!audioAsset) return _audioSources.size();
    return static_cast<std::size_t>(std::ranges::find(_playingAudioAssets, audioAsset) - _playingAudioAssets.begin());
}

}  // namespace VEK::SolvaneShared::Sound
