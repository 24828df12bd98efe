#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioGroup.h"
#include "engine/scene/Component.h"

namespace Engine {

/// How a sound fades between a source's minimum and maximum distance.
enum class AudioRolloff {
    /// Halves with each doubling of the distance, and fades no further beyond the maximum.
    Logarithmic,
    /// By the source's curve; without one, evenly down to silence.
    Custom,
};

/// Plays one clip at a time from its object's position. Whether it plays follows frame time, not the sound device, so
/// the game behaves the same without one. The public settings may be changed at any moment.
class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    Ref<AudioGroup> group;
    bool loop = false;
    bool playOnEnable = false;
    /// From 0 to 1.
    float volume = 1;
    /// Also scales the speed.
    float pitch = 1;
    /// 0 is heard the same everywhere; 1 is fully placed in the world.
    float spatialBlend = 0;
    float dopplerLevel = 0;
    AudioRolloff rolloff = AudioRolloff::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;
    /// Volumes at even steps from the minimum distance to the maximum.
    std::vector<float> rolloffCurve;
    /// When voices run out, sources with smaller numbers are heard first.
    int priority = 128;

    const Ref<AudioClip>& Clip() const { return _clip; }
    /// Stops what is playing.
    void SetClip(Ref<AudioClip> clip);

    /// Where in the clip it is, in seconds.
    float Offset() const { return static_cast<float>(_offset); }
    /// Where the next play begins. A playing source jumps there as well.
    void SetOffset(float seconds);

    /// Starts afresh, and allocates nothing. A source that is disabled or has no clip stays silent.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    void Stop();
    /// Also while it waits out its delay.
    bool IsPlaying() const { return _isPlaying; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class AudioMixer;

    /// Moves it on to the current frame time. Returns whether it is sounding.
    bool Advance();
    float Speed() const;
    float VolumeAt(float distance) const;
    float RolloffAt(float distance) const;

    Ref<AudioClip> _clip;
    bool _isPlaying = false;
    bool _hasBegun = false;
    double _offset = 0;
    double _nextStartOffset = 0;
    /// The frame time that `_offset` stands for; in the future during a delay.
    double _offsetTime = 0;
    /// Changes at every start, jump and stop, which tells the mixer that its voice is out of date.
    unsigned _take = 0;
};

}  // namespace Engine
