#pragma once

#include "telemetry/records/AVekTrackingEvent.h"

namespace VEK::Pelora {

struct ClientFunnelValues {
    int event_mapping_version = 1;
    RecordText account_hash;
    int device_id = 0;
    int platform_id = 0;
    RecordText device_language_code;
    RecordText session_type_name;
    int session_count = 0;
    RecordText gamestate_name;
    int gamestate_count_session = 0;
    int session_length_ms = 0;
    RecordText client_version;
    RecordText client_language_code;
    RecordText install_source_name;
    RecordText connection_type_name;
};

/// One named step on the way from the start of the app into play.
class VekTrackingEventClientFunnel : public AVekTrackingEvent, public ClientFunnelValues {
public:
    static constexpr int eventId = 142;

    /// An empty record with the next number of this session.
    static Owned<VekTrackingEventClientFunnel> GetOrCreate();
    /// Whether released records are used again; they are at first.
    static bool& UseAutomaticPooling();

    void Release() override;
    void Clear();

private:
    std::vector<Member> Members() const override;
    std::vector<std::string_view> RequiredMembers() const override;
};

}  // namespace VEK::Pelora
