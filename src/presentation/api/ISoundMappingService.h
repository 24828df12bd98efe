#pragma once

#include <optional>

#include "engine/core/Task.h"
#include "presentation/api/AudioAsset.h"
#include "presentation/api/AudioAssetReference.h"

namespace VEK::Pelora {

/// Sounds by the id of their `AudioAssetReference`.
class ISoundMappingService : public Interface {
public:
    virtual std::optional<int> GetIdForAudioAsset(const Ref<AudioAsset>& audioAsset) = 0;
    /// Empty for an unknown id, and after a failed load, which is logged.
    virtual Task<Ref<AudioAsset>> GetAudioAssetForIdAsync(int id) = 0;

    /// Both return at once, load the sound if need be, and never throw.
    virtual void Stop(int id) = 0;
    virtual void Play(int id, Vector3 position) = 0;
};

}  // namespace VEK::Pelora
