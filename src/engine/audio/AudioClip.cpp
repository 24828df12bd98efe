/*
 * Describes the fields of a sound, and checks them after reading so that the other code can rely
 * on them.
 */
#include "engine/audio/AudioClip.h"

namespace Engine {

void AudioClip::Describe(Type<AudioClip>& type) {
    type.Field("channels", &AudioClip::_channels)
        .Field("sampleRate", &AudioClip::_sampleRate)
        .Field("samples", &AudioClip::_samples)
        .Property("Length", &AudioClip::Length)
        .AfterRead(&AudioClip::Validate);
}

float AudioClip::Length() const {
    // The samples of all channels are counted together: 88,200 stereo samples at 44,100 per second
    // last one second.
    return static_cast<float>(_samples.size()) / static_cast<float>(_channels * _sampleRate);
}

void AudioClip::Validate() const {
    // Comes first, because the last check divides by the channel count.
    if (_channels != 1 && _channels != 2) throw ContentError("a sound must be mono or stereo");
    if (_sampleRate < 1 || _sampleRate > 384'000) throw ContentError("the sample rate must be from 1 to 384000");
    if (std::ssize(_samples) % _channels != 0) throw ContentError("the channels differ in length");
}

}  // namespace Engine
