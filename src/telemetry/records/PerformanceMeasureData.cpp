/*
 * Turns the byte count that the engine's DeviceInfo reports into megabytes of 1048576 bytes.
 */
#include "telemetry/records/PerformanceMeasureData.h"

#include "engine/system/DeviceInfo.h"

namespace VEK::Pelora {

float UsedMegabytes() {
    constexpr float kBytesInMegabyte = 1048576;
    return static_cast<float>(Engine::DeviceInfo::UsedMemoryBytes()) / kBytesInMegabyte;
}

}  // namespace VEK::Pelora
