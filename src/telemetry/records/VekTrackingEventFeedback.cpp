/*
 * Lists the fields of a feedback record by name and marks the text, its source, its language and
 * the time as required.
 */
#include "telemetry/records/VekTrackingEventFeedback.h"

namespace VEK::Pelora {

std::vector<AVekTrackingEvent::Member> VekTrackingEventFeedback::Members() const {
    return {
        {"eventId", eventId},
        {"gameId", gameId},
        {"networkId", networkId},
        {"instanceId", instanceId},
        {"zoneId", zoneId},
        {"playerId", playerId},
        {"client_timestamp", client_timestamp},
        {"feedback_source_language_code", feedback_source_language_code},
        {"feedback_source_id", feedback_source_id},
        {"feedback_data", feedback_data},
        {"event_mapping_version", event_mapping_version},
    };
}

// Each name must also occur in Members. event_mapping_version is left out; the factory does not
// set it, so it stays 1.
std::vector<std::string_view> VekTrackingEventFeedback::RequiredMembers() const {
    return {"client_timestamp", "feedback_source_id", "feedback_source_language_code", "feedback_data"};
}

}  // namespace VEK::Pelora
