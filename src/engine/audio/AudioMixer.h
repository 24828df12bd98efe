#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Global.h"

namespace Engine {

class AudioListener;
class AudioSource;
class TypeRegistry;

void RegisterAudioTypes(TypeRegistry& types);

/// Moves every source on, and gives the most important ones a voice: `Global<AudioMixer>()`. A source without a voice
/// plays on unheard, and comes in at the right place when it gets one.
class AudioMixer {
public:
    /// Until there is an output, or with none, everything plays in silence.
    void SetOutput(std::unique_ptr<AudioOutput> output);

    /// The frame's sound step, once everything has moved.
    void Update();

private:
    friend class AudioListener;
    friend class AudioSource;

    /// A source that can be heard in this frame.
    struct Heard {
        AudioSource* source;
        AudioOutput::Settings settings;
        float distance;
    };

    /// What a voice of the output is playing.
    struct Voice {
        Ref<AudioSource> source;
        unsigned take = 0;
        float distance = 0;
    };

    void CollectHeard();
    void ReleaseVoices();
    void Sound(const Heard& heard);
    std::size_t FindFreeVoice() const;

    std::unique_ptr<AudioOutput> _output;
    std::vector<Ref<AudioSource>> _sources;
    std::vector<Ref<AudioListener>> _listeners;
    std::vector<Heard> _heard;
    std::array<Voice, AudioOutput::kVoiceCount> _voices;
};

}  // namespace Engine
