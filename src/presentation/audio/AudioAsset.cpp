/*
 * Turns the settings of a sound asset into a playing audio source. WriteOnAudioSource picks a
 * clip, draws volume, pitch, offset and delay within their variations, and starts the source. The
 * asset remembers its last clip and last play time, which all sources playing it share; they serve
 * to avoid repeating a clip and to tell whether enough time has passed for another play.
 */
#include "presentation/api/AudioAsset.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"

namespace VEK::SolvaneShared::Sound {

using namespace Engine;

void AudioAsset::Describe(Type<AudioAsset>& type) {
    type.Field("clips", &AudioAsset::clips)
        .Field("mixerGroup", &AudioAsset::mixerGroup)
        .Field("shouldLoop", &AudioAsset::shouldLoop)
        .Field("defaultVolume", &AudioAsset::defaultVolume)
        .Field("defaultPitch", &AudioAsset::defaultPitch)
        .Field("priority", &AudioAsset::priority)
        .Field("spatialBlend", &AudioAsset::spatialBlend)
        .Field("whenMultipleInstances", &AudioAsset::whenMultipleInstances)
        .Field("volumeVariation", &AudioAsset::volumeVariation)
        .Field("pitchVariation", &AudioAsset::pitchVariation)
        .Field("delayTime", &AudioAsset::delayTime)
        .Field("shouldDelayTimeBeRandom", &AudioAsset::shouldDelayTimeBeRandom)
        .Field("dopplerLevel", &AudioAsset::dopplerLevel)
        .Field("shouldStartAtRandomPosition", &AudioAsset::shouldStartAtRandomPosition)
        .Field("skipProbability", &AudioAsset::skipProbability)
        .Field("preventRepetitionTime", &AudioAsset::preventRepetitionTime)
        .Field("rolloffMode", &AudioAsset::rolloffMode)
        .Field("minRolloffDistance", &AudioAsset::minRolloffDistance)
        .Field("customMaxRolloffDistance", &AudioAsset::customMaxRolloffDistance)
        .Field("standardMaxRolloffDistance", &AudioAsset::standardMaxRolloffDistance)
        .Field("logMaxRolloffDistance", &AudioAsset::logMaxRolloffDistance);
}

void AudioAsset::OnEnabled() {
    // Negative values mean that nothing has been played yet.
    _lastPlayedTime = -1;
    _lastPlayedIndex = -1;
    // Assets load at their first use, and that must not be in a play.
    for (const Ref<AudioClip>& clip : clips) clip.Get();
    mixerGroup.Get();
}

AudioRolloff AudioAsset::AudioRolloffMode() const {
    // Every mode but Log uses the custom curve; the modes still differ in their distance.
    return rolloffMode == RollOffType::Log ? AudioRolloff::Logarithmic : AudioRolloff::Custom;
}

float AudioAsset::RolloffDistance() const {
    if (rolloffMode == RollOffType::Log) return logMaxRolloffDistance;
    return rolloffMode == RollOffType::Custom ? customMaxRolloffDistance : standardMaxRolloffDistance;
}

float AudioAsset::Volume() const {
    // The variation reaches equally far both ways: 0.8 with 0.1 gives 0.7 to 0.9.
    return volumeVariation == 0 ? defaultVolume : defaultVolume + Random::Range(-volumeVariation, volumeVariation);
}

float AudioAsset::Pitch() const {
    if (pitchVariation == 0) return defaultPitch;
    const float reach = pitchVariation * kSemitoneIntervalValue;
    // The range reaches twice as far up as down: a default of 1 and a reach of 0.2 give 0.9 to
    // 1.2. The clamp keeps wide variations between 0.1 and 3.
    return std::clamp(Random::Range(defaultPitch - 0.5f * reach, defaultPitch + reach), 0.1f, 3.0f);
}

float AudioAsset::DelayTime() const {
    // A random delay keeps at least a tenth: 2 seconds become 0.2 to 2.
    return shouldDelayTimeBeRandom ? delayTime * Random::Range(0.1f, 1.0f) : delayTime;
}

Ref<AudioClip> AudioAsset::GetClip(int variationIndex) {
    // With a skip probability of 0.25, draws above 0.75 give no clip. Callers must expect null.
    if (clips.empty() || Random::Value() > 1 - skipProbability) return nullptr;
    const int count = static_cast<int>(clips.size());
    if (count == 1) return clips.front();
    // A negative index asks for a random clip, and only such a choice is remembered.
    if (variationIndex < 0) {
        variationIndex = Random::Range(0, count);
        // Avoids the same clip twice in a row: with three clips, drawing 2 after 2 gives 0.
        if (variationIndex == _lastPlayedIndex) variationIndex = (variationIndex + 1) % count;
        _lastPlayedIndex = variationIndex;
    }
    // An index past the end takes the last clip.
    return clips[static_cast<std::size_t>(std::min(variationIndex, count - 1))];
}

bool AudioAsset::HasPlayedEnoughToBeReplaced(float currentSecondsSinceStart) const {
    // After a play at 10 with a prevention time of 0.5, this turns true only past 10.5.
    return _lastPlayedTime < 0 || _lastPlayedTime + preventRepetitionTime < currentSecondsSinceStart;
}

void AudioAsset::WriteOnAudioSource(AudioSource& source) {
    source.SetClip(GetClip(-1));
    source.loop = shouldLoop;
    source.group = mixerGroup;
    source.volume = Volume();
    source.pitch = Pitch();
    source.playOnEnable = false;
    source.spatialBlend = spatialBlend;
    source.dopplerLevel = dopplerLevel;
    source.minDistance = minRolloffDistance;
    source.maxDistance = RolloffDistance();
    source.rolloff = AudioRolloffMode();
    // The clip must be set before this, as its length limits the offset.
    source.SetOffset(StartOffset(source.Clip()));
    source.PlayDelayed(DelayTime());
    // Noted even when no clip was chosen, and without the delay.
    _lastPlayedTime = static_cast<float>(Clock::Time());
}

float AudioAsset::StartOffset(const Ref<AudioClip>& clip) const {
    if (!shouldStartAtRandomPosition || !clip) return 0;
    const float length = clip->Length();
    // Longer clips keep their last second to play: 5 seconds allow offsets up to 4, while 1.5
    // allows up to 1.5.
    return Random::Range(0.0f, length > 2 ? length - 1 : length);
}

}  // namespace VEK::SolvaneShared::Sound
