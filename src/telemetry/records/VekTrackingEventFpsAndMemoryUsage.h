/*
 * Holds the current, highest, lowest and mean frame rate and memory use for one record, filled by
 * the factory. The three derived frame rates and the critical ratio are text, the memory values
 * whole numbers.
 */
#pragma once

#include "telemetry/records/AVekTrackingEvent.h"

namespace VEK::Pelora {

/// Frame rate and memory over one short span.
class VekTrackingEventFpsAndMemoryUsage : public AVekTrackingEvent {
public:
    static constexpr int eventId = 131;

    RecordText client_trigger_name;
    int fps = 0;
    int memory_usage = 0;
    RecordText fps_max;
    RecordText fps_min;
    RecordText fps_average;
    int memory_max = 0;
    int memory_min = 0;
    int memory_average = 0;
    RecordText critical_frame_times_ratio;

private:
    std::vector<Member> Members() const override;
    std::vector<std::string_view> RequiredMembers() const override;
};

}  // namespace VEK::Pelora
