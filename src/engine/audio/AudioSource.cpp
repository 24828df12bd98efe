/*
 * Tracks where a clip stands by frame time, and works out how loud it is at a distance.
 * `PlayDelayed`, `SetOffset` and `Stop` set the position and the time it stands for; `Advance`
 * then moves both on to the current frame and ends a clip that has run out. Those three also
 * change `_take`, so that the mixer drops what its voice was doing.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Clock.h"

namespace Engine {

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::_clip)
        .Field("group", &AudioSource::group)
        .Field("loop", &AudioSource::loop)
        .Field("playOnEnable", &AudioSource::playOnEnable)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("dopplerLevel", &AudioSource::dopplerLevel)
        .Field("rolloff", &AudioSource::rolloff)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Field("rolloffCurve", &AudioSource::rolloffCurve)
        .Field("priority", &AudioSource::priority)
        .Property("Volume", &AudioSource::volume)
        .Property("Pitch", &AudioSource::pitch)
        .Property("IsPlaying", &AudioSource::IsPlaying)
        .Operation("Play", &AudioSource::Play)
        .Operation("Stop", &AudioSource::Stop);
}

void AudioSource::SetClip(Ref<AudioClip> clip) {
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetOffset(float seconds) {
    // Negative numbers and NaN fail the comparison and become 0.
    _offset = _nextStartOffset = seconds > 0 ? seconds : 0;
    // A delay still running keeps its later time, so a jump does not cut it short; otherwise the
    // new position counts from now.
    _offsetTime = std::max(_offsetTime, Clock::Time());
    ++_take;
}

void AudioSource::PlayDelayed(float seconds) {
    // Used up here: the play after this one begins at 0 unless `SetOffset` is called in between.
    _offset = std::exchange(_nextStartOffset, 0);
    _offsetTime = Clock::Time() + (seconds > 0 ? seconds : 0);
    _hasBegun = false;
    _isPlaying = _clip && IsActiveAndEnabled();
    ++_take;
}

void AudioSource::Stop() {
    _isPlaying = false;
    _offset = _nextStartOffset = 0;
    ++_take;
}

void AudioSource::OnEnabled() {
    Global<AudioMixer>()._sources.emplace_back(this);
    if (playOnEnable) Play();
}

void AudioSource::OnDisabled() {
    Stop();
    std::erase(Global<AudioMixer>()._sources, this);
}

bool AudioSource::Advance() {
    if (_isPlaying && !_clip) Stop();
    if (!_isPlaying || Clock::Time() < _offsetTime) return false;

    // The clip begins with the first frame that finds it due; skipping ahead would cut off its attack.
    if (std::exchange(_hasBegun, true)) _offset += (Clock::Time() - _offsetTime) * Speed();
    _offsetTime = Clock::Time();
    const double length = _clip->Length();
    // In a clip of 3 seconds, 3.5 wraps to 0.5. A clip of no length is left out, since fmod by 0
    // gives NaN, and ends just below.
    if (loop && length > 0) _offset = std::fmod(_offset, length);
    _isPlaying = _offset < length;
    if (!_isPlaying) _offset = 0;
    return _isPlaying;
}

float AudioSource::Speed() const {
    constexpr float kSlowest = 0.01f;
    constexpr float kFastest = 10;
    return pitch > kSlowest ? std::min(pitch, kFastest) : kSlowest;
}

float AudioSource::VolumeAt(float distance) const {
    // With volume 0.5, no group, a rolloff of 0.2 and a blend of 0.5, this is 0.5 * 1 * 0.6 = 0.3.
    return Clamp01(Clamp01(volume) * (group ? group->volume : 1) * Lerp(1, RolloffAt(distance), spatialBlend));
}

float AudioSource::RolloffAt(float distance) const {
    if (distance <= minDistance) return rolloff == AudioRolloff::Custom && !rolloffCurve.empty() ? rolloffCurve[0] : 1;
    if (rolloff == AudioRolloff::Logarithmic) return Clamp01(minDistance / std::min(distance, maxDistance));

    const float fraction = Clamp01((distance - minDistance) / std::max(maxDistance - minDistance, 0.0f));
    if (rolloffCurve.empty()) return 1 - fraction;
    const std::size_t last = rolloffCurve.size() - 1;
    const float step = fraction * static_cast<float>(last);
    const auto before = static_cast<std::size_t>(step);
    // For the curve 1, 0.5, 0 and a fraction of 0.75, `step` is 1.5, which lies halfway between
    // 0.5 and 0 and gives 0.25. At a fraction of 1 `before` is already the last index, so the one
    // after it is capped.
    return Lerp(rolloffCurve[before], rolloffCurve[std::min(before + 1, last)], step - static_cast<float>(before));
}

}  // namespace Engine
