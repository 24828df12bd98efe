/*
 * Checks tracking records for missing values and writes them as JSON, both from the Members() list
 * of the concrete event. ToJson does not validate: a missing text goes out as "".
 */
#include "telemetry/records/AVekTrackingEvent.h"

#include <algorithm>

#include "engine/core/Strings.h"

namespace VEK::Pelora {

// An event for which 0 is a real value can pass another whenMissing, such as -1.
AVekTrackingEvent::Member::Member(const char* name, int value, int whenMissing)
    : name(name), value(value), isMissing(value == whenMissing) {}

AVekTrackingEvent::Member::Member(const char* name, const RecordText& value)
    : name(name), value(value.value_or("")), isMissing(!value) {}

bool AVekTrackingEvent::Validate(std::string& missingFieldNames) const {
    std::vector<std::string_view> required = RequiredMembers();
    required.insert(required.begin(), {"zoneId", "gameId", "networkId", "instanceId", "playerId"});
    const std::vector<Member> members = Members();
    std::vector<std::string> missing;
    for (const std::string_view name : required) {
        // Each required name has to occur in Members(), because the result of find is used without
        // a check.
        if (std::ranges::find(members, name, &Member::name)->isMissing) missing.emplace_back(name);
    }
    missingFieldNames = Join(missing, ", ");
    return missing.empty();
}

std::string AVekTrackingEvent::ToJson(bool prettyPrint) const {
    std::vector<std::string> pairs;
    for (const Member& member : Members()) {
        pairs.push_back(Json::Quote(member.name) + (prettyPrint ? ": " : ":") + member.value.ToText());
    }
    return prettyPrint ? "{\n    " + Join(pairs, ",\n    ") + "\n}" : "{" + Join(pairs, ",") + "}";
}

}  // namespace VEK::Pelora
