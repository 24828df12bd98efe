#pragma once

#include <array>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

class AudioClip;

/// A fixed number of voices on an OpenAL device. It knows nothing of space: the mixer works out what each ear hears.
class AudioOutput {
public:
    static constexpr std::size_t kVoiceCount = 32;
    static constexpr int kLoopbackRate = 44100;

    struct Settings {
        float volume = 1;
        float pitch = 1;
        /// From -1 (left) to 1 (right).
        float pan = 0;
        bool loop = false;
    };

    /// Null when there is no device.
    static std::unique_ptr<AudioOutput> OpenDevice();
    /// A device that mixes only when asked, into memory.
    static std::unique_ptr<AudioOutput> OpenLoopback();
    ~AudioOutput();

    /// Only mono can be panned, so a stereo clip that is to be is mixed down.
    void Start(std::size_t voice, const Ref<AudioClip>& clip, bool isPanned, float offset, const Settings& settings);
    void Adjust(std::size_t voice, const Settings& settings);
    void EndLoop(std::size_t voice);
    void Stop(std::size_t voice);
    bool IsSounding(std::size_t voice) const;

    void ReleaseDestroyedClips();

    /// The next samples of a loopback device, left and right alternating.
    std::vector<float> Render(float seconds);

private:
    struct Device;

    explicit AudioOutput(std::unique_ptr<Device> device);
    static std::unique_ptr<AudioOutput> Open(std::unique_ptr<Device> device);

    unsigned BufferOf(const Ref<AudioClip>& clip, bool isMixedDown);

    std::unique_ptr<Device> _device;
    std::array<unsigned, kVoiceCount> _voices{};
    /// By clip, and whether it is mixed down.
    std::map<std::pair<Ref<AudioClip>, bool>, unsigned> _buffers;
};

}  // namespace Engine
