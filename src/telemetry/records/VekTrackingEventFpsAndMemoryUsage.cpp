/*
 * Lists the frame rate and memory values of a performance record by name, and requires only the
 * time and the trigger.
 */
#include "telemetry/records/VekTrackingEventFpsAndMemoryUsage.h"

namespace VEK::Pelora {

// client_timestamp is named "timestamp" in this record, unlike in the feedback record, so
// RequiredMembers has to use that name too.
std::vector<AVekTrackingEvent::Member> VekTrackingEventFpsAndMemoryUsage::Members() const {
    return {
        {"eventId", eventId},
        {"gameId", gameId},
        {"zoneId", zoneId},
        {"networkId", networkId},
        {"instanceId", instanceId},
        {"playerId", playerId},
        {"timestamp", client_timestamp},
        {"client_trigger_name", client_trigger_name},
        {"fps", fps},
        {"memory_usage", memory_usage},
        {"fps_max", fps_max},
        {"fps_min", fps_min},
        {"fps_average", fps_average},
        {"memory_max", memory_max},
        {"memory_min", memory_min},
        {"memory_average", memory_average},
        {"critical_frame_times_ratio", critical_frame_times_ratio},
    };
}

std::vector<std::string_view> VekTrackingEventFpsAndMemoryUsage::RequiredMembers() const {
    return {"timestamp", "client_trigger_name"};
}

}  // namespace VEK::Pelora
