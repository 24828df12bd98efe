#pragma once

#include "app/api/Pelora.h"
#include "engine/core/Math.h"

namespace VEK::Pelora {

/// Asks what ground lies under a point; each position is answered once, at the start of the next frame.
struct TerrainSample {
    void SetNewPosition(Vector3 position) {
        Position = position;
        SamplingDone = false;
    }

    void SetSampleResult(float areaCosts, int audioAssetId, bool hasAudioAsset) {
        *this = {Position, areaCosts, audioAssetId, hasAudioAsset, true};
    }

    Vector3 Position;
    float AreaCosts = 0;
    int AudioAssetId = 0;
    bool HasAudioAsset = false;
    bool SamplingDone = false;
};

}  // namespace VEK::Pelora
