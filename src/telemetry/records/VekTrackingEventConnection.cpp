/*
 * Lists the fields of the connection record by name and says which of them are required. Both
 * lists are built anew at each call, so Members shows the values as they stand at that moment. The
 * factory fills only part of the fields, and the rest keep the defaults from the class.
 */
#include "telemetry/records/VekTrackingEventConnection.h"

namespace VEK::Pelora {

std::vector<AVekTrackingEvent::Member> VekTrackingEventConnection::Members() const {
    return {
        {"eventId", eventId},
        {"gameId", gameId},
        {"zoneId", zoneId},
        {"networkId", networkId},
        {"instanceId", instanceId},
        {"playerId", playerId},
        {"client_timestamp", client_timestamp},
        {"lang", lang},
        {"conTime", conTime},
        {"roundTime", roundTime},
        {"accountHash", accountHash},
        {"referrer", referrer},
        {"connectionType", connectionType},
        {"placement", placement},
        {"keyword", keyword},
        {"network", network},
        {"channel_id", channel_id},
        {"traffic_source_id", traffic_source_id},
        {"match_type", match_type},
        {"downloadrate", downloadrate},
        {"bluebox", bluebox},
        {"delay", delay},
        {"clientTimeZone", clientTimeZone},
        {"storeId", storeId},
        {"deviceId", deviceId},
        {"partner_id", partner_id},
        {"creative_id", creative_id},
        {"landing_page", landing_page},
        {"campaign_key", campaign_key},
        {"adgroup_key", adgroup_key},
        {"advertiser_id", advertiser_id},
        {"event_mapping_version", event_mapping_version},
        {"is_ip_v6", is_ip_v6},
    };
}

// A name here has to match one in Members letter for letter. Left out are the ids of event, game
// and player, and the fields that the factory leaves at their defaults.
std::vector<std::string_view> VekTrackingEventConnection::RequiredMembers() const {
    return {"client_timestamp", "lang",           "conTime",        "roundTime", "accountHash",
            "referrer",         "connectionType", "clientTimeZone", "storeId",   "deviceId"};
}

}  // namespace VEK::Pelora
