#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/DataAsset.h"

namespace Engine {

/// A decoded sound.
class AudioClip : public DataAsset {
public:
    static void Describe(Type<AudioClip>& type);

    /// In seconds.
    float Length() const;
    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    /// Left and right alternate in a stereo clip.
    const std::vector<std::int16_t>& Samples() const { return _samples; }

private:
    void Validate() const;

    int _channels = 1;
    int _sampleRate = 44100;
    std::vector<std::int16_t> _samples;
};

}  // namespace Engine
