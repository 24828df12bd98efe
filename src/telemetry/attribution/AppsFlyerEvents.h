/*
 * Models an attribution event as a name plus a map of text values. Subclasses supply the name
 * through Id, which is worked out when asked for. The With calls fill the map and return the
 * event, so they can be chained before it is handed to the service's Track.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace VEK::Pelora {

/// A named event for the attribution service. Each `With` adds one value.
class AAppsFlyerEvent {
public:
    virtual ~AAppsFlyerEvent() = default;

    virtual std::string Id() const = 0;
    const std::map<std::string, std::string>& EventValues() const { return _eventValues; }
    std::string ToString() const;

    // Converted here because With has no 64-bit overload, and the call would be ambiguous between
    // int and float.
    AAppsFlyerEvent& WithLevel(std::int64_t level) { return With("af_level", std::to_string(level)); }
    // Passed as text, since a plain bool would pick the int overload and be stored as 1 or 0.
    AAppsFlyerEvent& WithSucess(bool successful) { return With("af_success", successful ? "True" : "False"); }
    AAppsFlyerEvent& WithRating(float rating) { return With("af_rating_value", rating); }
    AAppsFlyerEvent& WithMaxRating(float maxRating) { return With("af_max_rating_value", maxRating); }
    AAppsFlyerEvent& WithEventStart(int unixTimeStamp) { return With("af_event_start", unixTimeStamp); }
    AAppsFlyerEvent& WithEventEnd(int unixTimeStamp) { return With("af_event_end", unixTimeStamp); }
    AAppsFlyerEvent& WithCustomerUserId(const std::string& userId) { return With("af_customer_user_id", userId); }
    AAppsFlyerEvent& With(const std::string& parameterName, const std::string& value);
    AAppsFlyerEvent& With(const std::string& parameterName, int value);
    AAppsFlyerEvent& With(const std::string& parameterName, float value);

private:
    // Sorted by parameter name, which also fixes the order in ToString.
    std::map<std::string, std::string> _eventValues;
};

class AppsFlyerTutorialCompletionEvent : public AAppsFlyerEvent {
public:
    std::string Id() const override { return "af_tutorial_completion"; }
};

class AppsFlyerPlayerLevelAchieved : public AAppsFlyerEvent {
public:
    // The level travels as a value, under one event name shared by all levels.
    explicit AppsFlyerPlayerLevelAchieved(std::int64_t playerLevel) { WithLevel(playerLevel); }
    std::string Id() const override { return "af_level_achieved"; }
};

// Here the level is part of the name and no value is added, so each level is an event of its own.
class AppsFlyerSpecificPlayerLevelAchieved : public AAppsFlyerEvent {
public:
    explicit AppsFlyerSpecificPlayerLevelAchieved(std::int64_t playerLevel) : _playerLevel(playerLevel) {}
    std::string Id() const override;

private:
    std::int64_t _playerLevel;
};

class AppsFlyerPostTutorialTime : public AAppsFlyerEvent {
public:
    explicit AppsFlyerPostTutorialTime(float timeInMinutes) : _timeInMinutes(timeInMinutes) {}
    std::string Id() const override;

private:
    float _timeInMinutes;
};

}  // namespace VEK::Pelora
