/*
 * Holds the text a player sent, with its source and language, as public fields that the factory
 * fills and the private overrides list by name.
 */
#pragma once

#include "telemetry/records/AVekTrackingEvent.h"

namespace VEK::Pelora {

/// What a player has written.
class VekTrackingEventFeedback : public AVekTrackingEvent {
public:
    static constexpr int eventId = 123;

    RecordText feedback_source_language_code;
    int feedback_source_id = 0;
    RecordText feedback_data;
    int event_mapping_version = 1;

private:
    std::vector<Member> Members() const override;
    std::vector<std::string_view> RequiredMembers() const override;
};

}  // namespace VEK::Pelora
