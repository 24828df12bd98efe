#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace VEK::Pelora {

/// Writes one flat JSON object: {"name": "text", "count": 1}.
class LogTrackingDataBuilder {
public:
    void Begin();
    void AddDataField(const std::string& fieldName, const std::string& value);
    /// None is written as "".
    void AddDataField(const std::string& fieldName, const std::optional<std::string>& value);
    void AddDataField(const std::string& fieldName, const char* value) = delete;  // would be taken for a bool
    void AddDataField(const std::string& fieldName, int value) { AddDataField(fieldName, std::int64_t{value}); }
    void AddDataField(const std::string& fieldName, std::int64_t value);
    void AddDataField(const std::string& fieldName, bool value);
    void AddDataField(const std::string& fieldName, float value);
    std::string Flush();

private:
    void AddMember(const std::string& fieldName, const std::string& json);

    std::string _stringBuilder;
    int _fieldCount = 0;
};

}  // namespace VEK::Pelora
