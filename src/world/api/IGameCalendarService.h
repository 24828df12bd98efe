#pragma once

#include "engine/core/Object.h"

namespace VEK::Pelora {

/// The clock of the game day, which runs on between the server's answers.
class IGameCalendarService : public Engine::Interface {
public:
    /// In seconds.
    virtual int TotalGameDayDuration() const = 0;
    /// Seconds into the game day, which begins with the morning.
    virtual float CurrentGameTime() const = 0;
    virtual void SetCurrentGameTime(float seconds) = 0;
    /// From 0 to 1.
    virtual float CurrentGameTimeRelative() const = 0;

    /// What the world shows, in [0, 1): 0 is midnight, 0.25 the start of the morning, 0.5 noon.
    virtual float DaytimeForPresentation() const = 0;
    /// The same from 0 to 24.
    float HourForPresentation() const { return DaytimeForPresentation() * kHoursPerDay; }
    /// Moves the shown daytime forward to the target, and holds it there.
    virtual void StartPresentationDaytimeOverride(float targetDaytime, float transitionDuration) = 0;
    /// Moves it forward to the real one, and lets go.
    virtual void StopPresentationDaytimeOverride(float transitionDuration) = 0;
    virtual bool IsPresentationDaytimeOverriden() const = 0;

    virtual void SetDayTimes(int morningDuration, int afternoonDuration, int eveningDuration, int nightDuration) = 0;

    static constexpr float kHoursPerDay = 24;
};

}  // namespace VEK::Pelora
