/*
 * Declares the calendar as a data asset that is both the IGameCalendarService and a synchronous
 * initializer. The phase lengths add up to the day, a pair of stored times gives the clock, and an
 * optional value replaces the presented daytime while it is set. Time in the background is
 * corrected only once Initialize has run.
 */
#pragma once

#include <optional>

#include "app/api/Initializers.h"
#include "engine/scene/DataAsset.h"
#include "engine/tweens/Tween.h"
#include "world/api/IGameCalendarService.h"

namespace VEK::Pelora {

class GameCalendarService : public DataAsset, public IGameCalendarService, public ISyncInitializer {
public:
    static void Describe(Type<GameCalendarService>& type);

    int TotalGameDayDuration() const override;
    float CurrentGameTime() const override;
    void SetCurrentGameTime(float seconds) override;
    float CurrentGameTimeRelative() const override { return CurrentGameTime() / SafeTotalGameDayDuration(); }
    float DaytimeForPresentation() const override;
    void StartPresentationDaytimeOverride(float targetDaytime, float transitionDuration) override;
    void StopPresentationDaytimeOverride(float transitionDuration) override;
    bool IsPresentationDaytimeOverriden() const override { return _daytimeOverrideValue.has_value(); }
    void SetDayTimes(int morningDuration, int afternoonDuration, int eveningDuration, int nightDuration) override;

    std::string Initialize() override;
    std::string Description() const override { return "IGameCalendarService"; }
    bool enabled() const override { return _isEnabled; }

    /// At least 1.
    float SafeTotalGameDayDuration() const;
    /// In [0.25, 1.25).
    float NonOverriddenDaytimeForPresentation() const;
    // Starts from the wrapped time and stores the sum unwrapped; the next read wraps it again.
    void AddSecondsToTime(float seconds) { SetCurrentGameTime(CurrentGameTime() + seconds); }

private:
    /// Keeps the clock honest over time in the background and over reconnections.
    class CalendarBackgroundTimeTracker;

    bool _isEnabled = true;
    // Lengths in seconds, of which only the sum enters the clock; all zero makes a day of one
    // second.
    int _morningDuration = 0;
    int _afternoonDuration = 0;
    int _eveningDuration = 0;
    int _nightDuration = 0;
    /// The game time when it was last set, and `ITimeService::Time` at that moment.
    float _lastCurrentTime = 0;
    float _lastEngineHostTimeWhenLastCurrentTime = 0;
    // Empty until Initialize creates it; its constructor subscribes to the events.
    Owned<CalendarBackgroundTimeTracker> _calendarBackgroundTimeTracker;
    // Writes _daytimeOverrideValue as it runs, so it is killed before another takes over.
    Tween _daytimeOverrideTween;
    /// Passes 1 on its way through midnight.
    std::optional<float> _daytimeOverrideValue;
};

}  // namespace VEK::Pelora
