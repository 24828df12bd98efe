#pragma once

#include "app/api/Pelora.h"
#include "presentation/api/AudioAsset.h"

namespace VEK::Pelora {

/// The game's kind of sound. It plays like any other: what it adds is for editing tools, and has no effect here.
class PeloraAudioAsset : public AudioAsset {
public:
    static void Describe(Type<PeloraAudioAsset>& type) {
        type.Base<AudioAsset>().Field("_shouldFollowTarget", &PeloraAudioAsset::_shouldFollowTarget);
    }

    bool ShouldDisplayFollowTargetField() const { return spatialBlend > 0; }
    void Play() {}
    void Stop() {}
    bool IsAudioPlaying() const { return false; }

private:
    bool _shouldFollowTarget = false;
};

}  // namespace VEK::Pelora
