/*
 * Works out once a frame which sources can be heard, and shares the output's limited voices among
 * them. `CollectHeard` advances the sources and fills `_heard`, `ReleaseVoices` frees the voices
 * whose sound is no longer wanted, and `Sound` starts or adjusts one voice per heard source. The
 * order matters: `Sound` counts on the voices having been freed.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {
namespace {

float DopplerFactor(float level, float distanceGained) {
    constexpr float kSpeedOfSound = 340;
    // When no time has passed this is 0, and the test below returns 1 before anything is divided
    // by it.
    const float distanceSoundTravels = kSpeedOfSound * Clock::DeltaTime();
    // Anything faster than sound has been put somewhere else, and has not moved there.
    if (std::abs(distanceGained) >= distanceSoundTravels) return 1;
    // At 60 frames a second sound travels about 5.67 units a frame. A source that gets 0.567
    // farther away at level 1 gives 1 / 1.1, a pitch of about 0.91.
    return 1 / std::clamp(1 + level * distanceGained / distanceSoundTravels, 0.5f, 2.0f);
}

}  // namespace

void RegisterAudioTypes(TypeRegistry& types) {
    types.Add<AudioClip, AudioGroup, AudioListener, AudioSource>();
}

void AudioMixer::SetOutput(std::unique_ptr<AudioOutput> output) {
    _output = std::move(output);
    // The voices described what the old output was playing. Once they are cleared, the next update
    // starts the sounds on the new one at their current offsets.
    _voices = {};
}

void AudioMixer::Update() {
    // Runs even without an output, because it is what moves the sources on.
    CollectHeard();
    if (!_output) return;
    ReleaseVoices();
    for (const Heard& heard : _heard) Sound(heard);
    _output->ReleaseDestroyedClips();
}

void AudioMixer::CollectHeard() {
    const Ref<SceneObject> ears = _listeners.empty() ? nullptr : _listeners.back()->GetSceneObject();
    const Vector3 position = ears ? ears->Position() : Vector3();
    const Vector3 right = ears ? ears->Right() : kRight;

    _heard.clear();
    for (const Ref<AudioSource>& source : _sources) {
        if (!source->Advance()) continue;
        const Vector3 way = source->Position() - position;
        const float distance = glm::length(way);
        // Inside its minimum distance a sound surrounds the listener, so passing through it does not flip the sides.
        const float side = glm::dot(way, right) / std::max({distance, source->minDistance, 0.01f});
        const AudioOutput::Settings settings{.volume = source->VolumeAt(distance),
                                             .pitch = source->Speed(),
                                             .pan = side * Clamp01(source->spatialBlend),
                                             .loop = source->loop};
        if (settings.volume > 0) _heard.push_back({source.Get(), settings, distance});
    }

    if (_heard.size() <= _voices.size()) return;
    // Lower priority numbers come first, and louder sounds first among equals. Being stable, the
    // sort keeps ties in the order of `_sources`, so they do not trade voices from frame to frame.
    std::ranges::stable_sort(
        _heard, {}, [](const Heard& heard) { return std::pair(heard.source->priority, -heard.settings.volume); });
    _heard.resize(_voices.size());
}

void AudioMixer::ReleaseVoices() {
    for (std::size_t index = 0; index < _voices.size(); ++index) {
        Voice& voice = _voices[index];
        // Asks for the identity and not for the source itself, so that a voice whose source has
        // been destroyed is still stopped below.
        if (!voice.source.Identity()) continue;
        // If the take has changed, the voice is stopped, and `Sound` can start the source afresh
        // in this same update.
        const bool isSameTake = voice.source && voice.source->_take == voice.take;
        if (isSameTake && std::ranges::find(_heard, voice.source.Get(), &Heard::source) != _heard.end()) continue;

        // The device lags behind the clock, so a clip that has reached its end is left to ring out.
        if (isSameTake && !voice.source->IsPlaying()) {
            _output->EndLoop(index);
        } else {
            _output->Stop(index);
        }
        voice = {};
    }
}

void AudioMixer::Sound(const Heard& heard) {
    const AudioSource& source = *heard.source;
    const auto voice = std::ranges::find_if(_voices, [&](const Voice& each) { return each.source == &source; });
    if (voice == _voices.end()) {
        const std::size_t index = FindFreeVoice();
        // The distance is kept as the base for the next frame's Doppler shift; a sound that has
        // just started has none.
        _voices[index] = {heard.source, source._take, heard.distance};
        _output->Start(index, source.Clip(), source.spatialBlend > 0, source.Offset(), heard.settings);
        return;
    }
    AudioOutput::Settings settings = heard.settings;
    // `std::exchange` yields the distance of the last frame while storing the new one. Going from
    // 10 to 9 gains -1, which raises the pitch.
    settings.pitch *= DopplerFactor(source.dopplerLevel * Clamp01(source.spatialBlend),
                                    heard.distance - std::exchange(voice->distance, heard.distance));
    _output->Adjust(static_cast<std::size_t>(voice - _voices.begin()), settings);
}

/// There always is one, though it may still be ringing out.
std::size_t AudioMixer::FindFreeVoice() const {
    // At most as many sources are heard as there are voices, and after `ReleaseVoices` each voice
    // in use belongs to one of them. The source that asks has none, so one is left over. If all
    // free ones still ring, the last is returned and cut short.
    std::size_t ringing = 0;
    for (std::size_t index = 0; index < _voices.size(); ++index) {
        if (_voices[index].source) continue;
        if (!_output->IsSounding(index)) return index;
        ringing = index;
    }
    return ringing;
}

}  // namespace Engine
