#pragma once

#include "telemetry/records/AVekTrackingEvent.h"

namespace VEK::Pelora {

/// How long connecting took, and a round trip. Most of its fields are for other clients of the endpoint.
class VekTrackingEventConnection : public AVekTrackingEvent {
public:
    static constexpr int eventId = 2;

    RecordText lang;
    RecordText conTime;
    RecordText roundTime;
    RecordText accountHash;
    RecordText referrer;
    RecordText connectionType;
    RecordText placement = "";
    RecordText keyword = "";
    RecordText network = "";
    RecordText channel_id = "";
    RecordText traffic_source_id = "";
    RecordText match_type = "";
    int downloadrate = 0;
    int bluebox = 0;
    int delay = 0;
    int clientTimeZone = 0;
    int storeId = 0;
    int deviceId = 0;
    int partner_id = 0;
    int creative_id = 0;
    int landing_page = 0;
    int campaign_key = 0;
    int adgroup_key = 0;
    int advertiser_id = 0;
    int event_mapping_version = 1;
    int is_ip_v6 = 0;

private:
    std::vector<Member> Members() const override;
    std::vector<std::string_view> RequiredMembers() const override;
};

}  // namespace VEK::Pelora
