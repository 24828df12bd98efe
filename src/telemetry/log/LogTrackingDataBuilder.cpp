/*
 * Builds a JSON object as text: Begin opens it, each AddDataField turns its value into JSON that
 * AddMember appends, and Flush closes and returns it. Without Begin the opening brace is missing.
 */
#include "telemetry/log/LogTrackingDataBuilder.h"

#include <cmath>

#include "engine/system/Json.h"
#include "engine/system/NumberFormat.h"

namespace VEK::Pelora {

using namespace Engine;

void LogTrackingDataBuilder::Begin() {
    _stringBuilder = "{";
    _fieldCount = 0;
}

void LogTrackingDataBuilder::AddDataField(const std::string& fieldName, const std::string& value) {
    AddMember(fieldName, Json::Quote(value));
}

void LogTrackingDataBuilder::AddDataField(const std::string& fieldName, const std::optional<std::string>& value) {
    AddDataField(fieldName, value.value_or(""));
}

void LogTrackingDataBuilder::AddDataField(const std::string& fieldName, std::int64_t value) {
    AddMember(fieldName, std::to_string(value));
}

void LogTrackingDataBuilder::AddDataField(const std::string& fieldName, bool value) {
    AddMember(fieldName, value ? "true" : "false");
}

void LogTrackingDataBuilder::AddDataField(const std::string& fieldName, float value) {
    // JSON has no NaN or infinity, hence null; the invariant culture keeps the decimal point a
    // point on every device.
    AddMember(fieldName, std::isfinite(value) ? FormatNumber(value, "G", Culture::Invariant()) : "null");
}

std::string LogTrackingDataBuilder::Flush() {
    std::string text = _stringBuilder + "}";
    _stringBuilder.clear();
    _fieldCount = 0;
    return text;
}

void LogTrackingDataBuilder::AddMember(const std::string& fieldName, const std::string& json) {
    // Puts the comma before each member but the first, so none trails at the end.
    if (_fieldCount++ > 0) _stringBuilder += ", ";
    _stringBuilder += Json::Quote(fieldName) + ": " + json;
}

}  // namespace VEK::Pelora
