#pragma once

#include <cstdint>

namespace VEK::Pelora {

struct GatherSpot {
    /// Unique within its scene.
    int Id = 0;
};

struct GatherGroup {
    int GroupId = 0;
};

/// The resource that lies on a spot. An empty spot has no such record.
struct FilledGatheringSpot {
    static constexpr FilledGatheringSpot Null() { return {}; }
    bool operator==(const FilledGatheringSpot&) const = default;

    int ResourceId = 0;
    std::int64_t ResourceAmount = 0;
};

/// What a spot shows, or would show had its model loaded.
struct GatheringSpawnSystemState {
    static constexpr bool kOutlivesEntity = true;

    int ResourceId = 0;
    bool HasOverride = false;
};

}  // namespace VEK::Pelora
