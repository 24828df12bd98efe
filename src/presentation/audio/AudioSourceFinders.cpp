/*
 * Picks the pool slot on which a sound may play, or kNone. The policy finder combines the other
 * two: one looks for the sound already playing, the other for an idle or less important source.
 * The finders only read the two spans, which must be equally long, since one slot number indexes
 * both.
 */
#include "presentation/audio/AudioSourceFinders.h"

#include "engine/core/Clock.h"

namespace VEK::SolvaneShared::Sound {

int FindPlayingAudioSource::FindAvailableSource(const AudioAsset& audioAsset, SourcePool sources,
                                                PoolEntries entries) const {
    for (std::size_t slot = 0; slot < sources.size(); ++slot) {
        // An entry outlives its sound, so a match alone could be a sound that has ended.
        if (entries[slot] == &audioAsset && sources[slot]->IsPlaying()) return static_cast<int>(slot);
    }
    return kNone;
}

int FindFreeAudioSourceByPrio::FindAvailableSource(const AudioAsset& audioAsset, SourcePool sources,
                                                   PoolEntries entries) const {
    int weakest = kNone;
    // Starting from the new sound's own priority means that an equal one is not displaced. With
    // priority 5 against busy sources of the same group at 5, 3 and 4, slot 1 is chosen: 3 < 5
    // holds, then 4 < 3 does not.
    int lowestPriority = audioAsset.Priority();
    for (std::size_t slot = 0; slot < sources.size(); ++slot) {
        const Engine::Ref<AudioAsset>& playing = entries[slot];
        // An idle slot wins at once, even if a weaker sound was noted earlier.
        if (!sources[slot]->IsPlaying() || !playing) return static_cast<int>(slot);
        if (playing->MixerGroup().Get() == audioAsset.MixerGroup().Get() && playing->Priority() < lowestPriority) {
            weakest = static_cast<int>(slot);
            lowestPriority = playing->Priority();
        }
    }
    return weakest;
}

int FindAudioSourceByPolicy::FindAvailableSource(const AudioAsset& audioAsset, SourcePool sources,
                                                 PoolEntries entries) const {
    const auto playing = [&] { return _findPlaying.FindAvailableSource(audioAsset, sources, entries); };
    const auto free = [&] { return _findFree.FindAvailableSource(audioAsset, sources, entries); };
    switch (audioAsset.PlayPolicy()) {
        case AudioAsset::MultipleInstancesPolicy::OverrideExisting: {
            const int slot = playing();
            return slot != kNone ? slot : free();
        }
        case AudioAsset::MultipleInstancesPolicy::DontPlay: return playing() != kNone ? kNone : free();
        case AudioAsset::MultipleInstancesPolicy::AlwaysPlay:
            // Running copies are not looked for here, so the sound can overlap itself; the asset's
            // own timing check is what limits restarts.
            return audioAsset.HasPlayedEnoughToBeReplaced(static_cast<float>(Engine::Clock::Time())) ? free() : kNone;
    }
    return kNone;
}

}  // namespace VEK::SolvaneShared::Sound
