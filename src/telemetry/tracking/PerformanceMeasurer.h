#pragma once

#include <limits>

#include "app/api/IUpdateService.h"
#include "engine/core/Callback.h"
#include "telemetry/records/PerformanceMeasureData.h"

namespace VEK::Pelora {

/// Samples frame rate and memory in every frame of a span, and reports in the first frame after it.
class PerformanceMeasurer : public Object, public IUpdateCallback {
public:
    /// The trigger's name, the figures, and the share of critical frames as a text such as "0.125".
    using Done = Callback<void(std::string, PerformanceMeasureData, std::string)>;

    PerformanceMeasurer(std::string triggerName, float measureTimeSpanInSeconds, float criticalFpsThreshold,
                        Done measurementDoneCallback);

    void OnUpdate(float deltaTime) override;

private:
    struct Samples {
        void Add(float sample);

        float min = std::numeric_limits<float>::infinity();
        float max = 0;
        float sum = 0;
    };

    std::string _triggerName;
    float _measureTimeSpanInSeconds;
    float _criticalFpsThreshold;
    Done _measurementDoneCallback;

    float _passedMeasureTime = 0;
    int _frames = 0;
    int _framesWithCriticalFps = 0;
    Samples _fps;
    Samples _memory;
};

}  // namespace VEK::Pelora
