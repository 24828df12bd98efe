#pragma once

#include "engine/audio/AudioSource.h"

namespace VEK::SolvaneShared::Sound {

/// A sound: its clips, and how one of them is played.
class AudioAsset : public Engine::DataAsset {
public:
    /// What playing it does while it is playing already.
    enum class MultipleInstancesPolicy { OverrideExisting, DontPlay, AlwaysPlay };
    enum class RollOffType { Standard, Log, Custom };

    static constexpr float kSemitoneIntervalValue = 0.083f;

    static void Describe(Engine::Type<AudioAsset>& type);

    MultipleInstancesPolicy PlayPolicy() const { return whenMultipleInstances; }
    float PreventRepetitionTime() const { return preventRepetitionTime; }
    const Engine::Ref<Engine::AudioGroup>& MixerGroup() const { return mixerGroup; }
    /// A larger number may take the source of a smaller one in the same group.
    int Priority() const { return priority; }
    Engine::AudioRolloff AudioRolloffMode() const;
    float RolloffDistance() const;

    /// These three are drawn anew at each call.
    float Volume() const;
    float Pitch() const;
    float DelayTime() const;

    /// None when it has none or this play is skipped. A negative index asks for any but the last one drawn.
    Engine::Ref<Engine::AudioClip> GetClip(int variationIndex);
    bool HasPlayedEnoughToBeReplaced(float currentSecondsSinceStart) const;

    /// Sets the source up and starts it.
    virtual void WriteOnAudioSource(Engine::AudioSource& source);

protected:
    void OnEnabled() override;

    std::vector<Engine::Ref<Engine::AudioClip>> clips;
    Engine::Ref<Engine::AudioGroup> mixerGroup;
    bool shouldLoop = false;
    float defaultVolume = 1;
    float defaultPitch = 1;
    int priority = 0;
    float spatialBlend = 0;
    MultipleInstancesPolicy whenMultipleInstances = MultipleInstancesPolicy::DontPlay;
    float volumeVariation = 0;
    /// In semitones: this far up, and half as far down.
    float pitchVariation = 0;
    float delayTime = 0;
    bool shouldDelayTimeBeRandom = false;
    float dopplerLevel = 0;
    bool shouldStartAtRandomPosition = false;
    float skipProbability = 0;
    float preventRepetitionTime = 0.1f;
    RollOffType rolloffMode = RollOffType::Standard;
    float minRolloffDistance = 2;
    float customMaxRolloffDistance = 160;
    float standardMaxRolloffDistance = 160;
    float logMaxRolloffDistance = 80;

private:
    float StartOffset(const Engine::Ref<Engine::AudioClip>& clip) const;

    float _lastPlayedTime = -1;
    int _lastPlayedIndex = -1;
};

}  // namespace VEK::SolvaneShared::Sound

namespace VEK::Pelora {
using SolvaneShared::Sound::AudioAsset;
}
