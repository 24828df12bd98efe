#pragma once

#include "app/api/Toolbox.h"
#include "presentation/api/ISoundMappingService.h"

namespace Testing {

/// Takes the place of the sound service, and notes the ids that are played.
class SoundRecorder : public Engine::Object, public VEK::Pelora::ISoundMappingService {
public:
    using AudioAsset = Engine::Ref<VEK::Pelora::AudioAsset>;

    static Engine::Ref<SoundRecorder> Install() {
        const auto recorder = Engine::MakeOwned<SoundRecorder>();
        VEK::Pelora::Toolbox::AddTool(recorder);
        return recorder;
    }

    std::optional<int> GetIdForAudioAsset(const AudioAsset&) override { return {}; }
    Engine::Task<AudioAsset> GetAudioAssetForIdAsync(int) override { co_return nullptr; }
    void Stop(int) override {}
    void Play(int id, Engine::Vector3) override { played.push_back(id); }

    std::vector<int> played;
};

}  // namespace Testing
