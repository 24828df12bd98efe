#pragma once

#include <optional>

#include "engine/system/Json.h"
#include "telemetry/api/IVekTrackingService.h"

namespace VEK::Pelora {

/// None until it is filled; the endpoint gets "" for that.
using RecordText = std::optional<std::string>;

/// What every record says. Each has its own order for it, which the endpoint relies on.
struct CommonRecordValues {
    int gameId = 0;
    int networkId = 0;
    int instanceId = 0;
    int zoneId = 0;
    RecordText playerId;
    int client_timestamp = 0;
};

class AVekTrackingEvent : public IVekTrackingEvent, public CommonRecordValues {
public:
    bool Validate(std::string& missingFieldNames) const override;
    std::string ToJson(bool prettyPrint) const override;

protected:
    struct Member {
        Member(const char* name, int value, int whenMissing = 0);
        Member(const char* name, const RecordText& value);

        const char* name;
        Json value;
        bool isMissing;
    };

    /// In the order in which they are sent.
    virtual std::vector<Member> Members() const = 0;
    /// In the order in which they are checked, after the four ids and the player.
    virtual std::vector<std::string_view> RequiredMembers() const = 0;
};

}  // namespace VEK::Pelora
