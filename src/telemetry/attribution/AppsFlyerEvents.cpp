/*
 * Builds the text of attribution events: names that carry a level or a play time, and values that
 * are stored as strings whatever their type.
 */
#include "telemetry/attribution/AppsFlyerEvents.h"

#include <fmt/core.h>

#include "engine/system/NumberFormat.h"
#include "telemetry/tracking/PlayTimePoints.h"

namespace VEK::Pelora {

std::string AAppsFlyerEvent::ToString() const {
    std::string text = "EventName: " + Id();
    for (const auto& [key, value] : _eventValues) text += fmt::format(", {}: {}", key, value);
    return text;
}

AAppsFlyerEvent& AAppsFlyerEvent::With(const std::string& parameterName, const std::string& value) {
    // A parameter name used twice keeps the later value.
    _eventValues[parameterName] = value;
    return *this;
}

AAppsFlyerEvent& AAppsFlyerEvent::With(const std::string& parameterName, int value) {
    return With(parameterName, std::to_string(value));
}

AAppsFlyerEvent& AAppsFlyerEvent::With(const std::string& parameterName, float value) {
    // The invariant culture keeps the decimal mark a point whatever the device's language, so 4.5
    // stays 4.5.
    return With(parameterName, FormatNumber(value, "G", Culture::Invariant()));
}

std::string AppsFlyerSpecificPlayerLevelAchieved::Id() const {
    // Level 10 gives vek_level10_achieved.
    return fmt::format("vek_level{0}_achieved", _playerLevel);
}

std::string AppsFlyerPostTutorialTime::Id() const {
    return "vek_play_time_post_tut_" + MinutesText(_timeInMinutes);
}

}  // namespace VEK::Pelora
