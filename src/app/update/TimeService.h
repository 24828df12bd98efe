/*
 * Gives the time either as one value per frame, cached with its frame number, or freshly measured.
 */
#pragma once

#include "app/api/ITimeService.h"
#include "engine/scene/DataAsset.h"

namespace VEK::Pelora {

class TimeService : public DataAsset, public ITimeService {
public:
    float Time() override;
    float RealTimeSinceStartup() override;

private:
    float _lastTime = 0;
    int _lastFrameCount = 0;
};

}  // namespace VEK::Pelora
