/*
 * Plays clips through OpenAL, either on the sound device or on a loopback device that renders into
 * memory. Each voice is an OpenAL source, made once and reused. Clips are uploaded at their first
 * use and kept in `_buffers`, until `ReleaseDestroyedClips` finds that the clip is gone. The
 * caller decides volume, pitch and pan; OpenAL is only told where to place the sound.
 */
#include "engine/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/LibraryMessages.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

/// Short of a right angle, so that the far ear still hears something.
constexpr float kWidestPanRadians = 45 * kDegreesToRadians;

std::vector<std::int16_t> MixDown(const std::vector<std::int16_t>& stereo) {
    std::vector<std::int16_t> mono(stereo.size() / 2);
    for (std::size_t index = 0; index < mono.size(); ++index) {
        // The sum is computed as an `int`, so two samples of 30,000 give 60,000 without overflow,
        // and then 30,000.
        mono[index] = static_cast<std::int16_t>((stereo[2 * index] + stereo[2 * index + 1]) / 2);
    }
    return mono;
}

ALint Read(ALuint voice, ALenum property) {
    ALint value = 0;
    alGetSourcei(voice, property, &value);
    return value;
}

}  // namespace

struct AudioOutput::Device {
    Device(ALCdevice* opened, std::vector<ALCint> attributes) : handle(opened) {
        // OpenAL reads the attributes in pairs up to a 0, so anything added must go before it.
        attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, 0});
        // Without a device or a context, `context` stays null, which `Open` takes as failure.
        if (handle) context = alcCreateContext(handle, attributes.data());
        if (context) alcMakeContextCurrent(context);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() {
        if (context) {
            // The order is fixed: a context must not be current when it is destroyed, and a device
            // can be closed only once its contexts are gone.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (handle) alcCloseDevice(handle);
        PassOnSoundLibraryMessages();
    }

    ALCdevice* handle;
    ALCcontext* context = nullptr;
};

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice() {
    HearSoundLibraries();
    auto output = Open(std::make_unique<Device>(alcOpenDevice(nullptr), std::vector<ALCint>()));
    PassOnSoundLibraryMessages();
    if (!output) LogInfo("No sound device was found; playing without sound");
    return output;
}

std::unique_ptr<AudioOutput> AudioOutput::OpenLoopback() {
    HearSoundLibraries();
    auto output = Open(
        std::make_unique<Device>(alcLoopbackOpenDeviceSOFT(nullptr),
                                 std::vector<ALCint>{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                     ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate}));
    PassOnSoundLibraryMessages();
    return output;
}

std::unique_ptr<AudioOutput> AudioOutput::Open(std::unique_ptr<Device> device) {
    // When this gives null, the device is closed as `device` goes out of scope.
    return std::unique_ptr<AudioOutput>(device->context ? new AudioOutput(std::move(device)) : nullptr);
}

AudioOutput::AudioOutput(std::unique_ptr<Device> device) : _device(std::move(device)) {
    // The mixer has already worked the distance into the volume, so OpenAL must not weaken the
    // sound a second time.
    alDistanceModel(AL_NONE);
    alGenSources(kVoiceCount, _voices.data());
}

AudioOutput::~AudioOutput() {
    // The sources go first, because a buffer that is attached to one cannot be deleted. `_device`
    // is destroyed after this body, so the context still exists here.
    alDeleteSources(kVoiceCount, _voices.data());
    for (const auto& [key, buffer] : _buffers) alDeleteBuffers(1, &buffer);
}

void AudioOutput::Start(std::size_t voice, const Ref<AudioClip>& clip, bool isPanned, float offset,
                        const Settings& settings) {
    // The buffer of a playing source cannot be changed, so whatever still rings out on this voice
    // ends here.
    Stop(voice);
    // OpenAL places only mono sounds in space, so a stereo clip that is panned is mixed down
    // first.
    alSourcei(_voices[voice], AL_BUFFER, static_cast<ALint>(BufferOf(clip, isPanned && clip->Channels() == 2)));
    alSourcef(_voices[voice], AL_SEC_OFFSET, offset);
    Adjust(voice, settings);
    alSourcePlay(_voices[voice]);
}

void AudioOutput::Adjust(std::size_t voice, const Settings& settings) {
    const float angle = settings.pan * kWidestPanRadians;
    // Puts the sound on a circle of radius 1 around the listener, who looks along -Z. Pan 0 is
    // straight ahead at (0, 0, -1), and pan 1 is 45 degrees to the right, at about (0.71, 0,
    // -0.71).
    alSource3f(_voices[voice], AL_POSITION, std::sin(angle), 0, -std::cos(angle));
    alSourcef(_voices[voice], AL_GAIN, settings.volume);
    alSourcef(_voices[voice], AL_PITCH, settings.pitch);
    alSourcei(_voices[voice], AL_LOOPING, settings.loop);
}

void AudioOutput::EndLoop(std::size_t voice) {
    // The current pass still plays to its end, and then the voice stops by itself.
    alSourcei(_voices[voice], AL_LOOPING, AL_FALSE);
}

void AudioOutput::Stop(std::size_t voice) {
    alSourceStop(_voices[voice]);
    // Detaches the buffer, which could not be deleted otherwise.
    alSourcei(_voices[voice], AL_BUFFER, AL_NONE);
}

bool AudioOutput::IsSounding(std::size_t voice) const {
    return Read(_voices[voice], AL_SOURCE_STATE) == AL_PLAYING;
}

void AudioOutput::ReleaseDestroyedClips() {
    std::erase_if(_buffers, [this](const auto& entry) {
        const auto& [key, buffer] = entry;
        // The reference in the key becomes empty once its clip is destroyed; the buffers of living
        // clips stay.
        if (key.first) return false;
        for (std::size_t voice = 0; voice < kVoiceCount; ++voice) {
            // A voice may still be ringing out with this buffer, and must let go of it before the
            // deletion.
            if (Read(_voices[voice], AL_BUFFER) == static_cast<ALint>(buffer)) Stop(voice);
        }
        alDeleteBuffers(1, &buffer);
        return true;
    });
}

std::vector<float> AudioOutput::Render(float seconds) {
    const auto frames = static_cast<std::size_t>(std::lround(seconds * kLoopbackRate));
    // Each frame has two samples, since the loopback device is opened in stereo.
    std::vector<float> samples(2 * frames);
    alcRenderSamplesSOFT(_device->handle, samples.data(), static_cast<ALCsizei>(frames));
    return samples;
}

unsigned AudioOutput::BufferOf(const Ref<AudioClip>& clip, bool isMixedDown) {
    // The reference points into the map, so the new buffer's name is stored there directly. A
    // missing entry starts as 0, which is `AL_NONE`. A stereo clip can have two entries, one as it
    // is and one mixed down.
    unsigned& buffer = _buffers[{clip, isMixedDown}];
    if (buffer != AL_NONE) return buffer;
    const auto fill = [&](ALenum format, const std::vector<std::int16_t>& samples) {
        alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(samples.size() * sizeof samples[0]),
                     clip->SampleRate());
    };
    alGenBuffers(1, &buffer);
    if (isMixedDown) {
        fill(AL_FORMAT_MONO16, MixDown(clip->Samples()));
    } else {
        fill(clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip->Samples());
    }
    return buffer;
}

}  // namespace Engine
