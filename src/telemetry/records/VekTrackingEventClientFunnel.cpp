/*
 * Hands out funnel records from a pool and lists their fields by name for the base class. The
 * pool, the pooling switch and the running number sit in one global Session, so all records share
 * them. GetOrCreate takes a record out and numbers it; with pooling on, Release wipes it through
 * Clear and puts it back for a later call.
 */
#include "telemetry/records/VekTrackingEventClientFunnel.h"

#include "engine/core/Global.h"

namespace VEK::Pelora {

namespace {

struct Session {
    std::vector<Owned<VekTrackingEventClientFunnel>> pool;
    bool useAutomaticPooling = true;
    // The last number given out, so the first record gets 1.
    int _clientFunnelEventNumberInSession = 0;
};

}  // namespace

Owned<VekTrackingEventClientFunnel> VekTrackingEventClientFunnel::GetOrCreate() {
    auto& session = Global<Session>();
    if (session.pool.empty()) session.pool.push_back(MakeOwned<VekTrackingEventClientFunnel>());
    auto record = std::move(session.pool.back());
    session.pool.pop_back();
    // Counted when the record is handed out, not when it is sent, so one that is dropped leaves a
    // gap.
    record->gamestate_count_session = ++session._clientFunnelEventNumberInSession;
    return record;
}

bool& VekTrackingEventClientFunnel::UseAutomaticPooling() {
    return Global<Session>().useAutomaticPooling;
}

void VekTrackingEventClientFunnel::Release() {
    if (!UseAutomaticPooling()) return;
    // Has to come before the record is back in the pool, because GetOrCreate sets only the number
    // and would pass on the old texts.
    Clear();
    Global<Session>().pool.emplace_back(this);
}

// Assigning fresh values to both bases brings back their defaults, such as 1 for
// event_mapping_version; a field declared outside these two structs would not be reset.
void VekTrackingEventClientFunnel::Clear() {
    static_cast<CommonRecordValues&>(*this) = {};
    static_cast<ClientFunnelValues&>(*this) = {};
}

std::vector<AVekTrackingEvent::Member> VekTrackingEventClientFunnel::Members() const {
    return {
        {"eventId", eventId},
        {"zoneId", zoneId},
        {"gameId", gameId},
        {"networkId", networkId},
        {"instanceId", instanceId},
        {"playerId", playerId},
        {"client_timestamp", client_timestamp},
        {"event_mapping_version", event_mapping_version},
        {"account_hash", account_hash},
        {"device_id", device_id},
        {"platform_id", platform_id},
        {"device_language_code", device_language_code},
        {"session_type_name", session_type_name},
        {"session_count", session_count},
        {"gamestate_name", gamestate_name},
        {"gamestate_count_session", gamestate_count_session},
        {"session_length_ms", session_length_ms},
        {"client_version", client_version},
        {"client_language_code", client_language_code},
        {"install_source_name", install_source_name},
        {"connection_type_name", connection_type_name},
    };
}

std::vector<std::string_view> VekTrackingEventClientFunnel::RequiredMembers() const {
    return {"client_timestamp",        "account_hash",        "device_id",      "platform_id",
            "device_language_code",    "session_type_name",   "session_count",  "gamestate_name",
            "gamestate_count_session", "session_length_ms",   "client_version", "client_language_code",
            "install_source_name",     "connection_type_name"};
}

}  // namespace VEK::Pelora
