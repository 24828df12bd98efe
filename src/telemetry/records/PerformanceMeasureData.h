#pragma once

namespace VEK::Pelora {

struct PerformanceMeasureData {
    int MinFps = 0;
    int MaxFps = 0;
    /// The mean of each frame's own rate.
    int MeanFps = 0;
    /// Frames over time.
    int Fps = 0;
    // In megabytes.
    int MinMemory = 0;
    int MaxMemory = 0;
    int MeanMemory = 0;
    /// In the last frame.
    int Memory = 0;
};

/// What the client holds in memory now.
float UsedMegabytes();

}  // namespace VEK::Pelora
