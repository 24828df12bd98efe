/*
 * Runs a looping game clock without a per-frame update: it stores the game time last set with the
 * host time of that moment, and works out the current time from both on demand. Daytime is that
 * time as a fraction of the day, shifted to begin at six in the morning. A tweened override can
 * replace it in presentation while the clock runs on beneath. A nested tracker, made in
 * Initialize, corrects the clock after time in the background.
 */
#include "world/calendar/GameCalendarService.h"

#include <algorithm>
#include <cmath>

#include "app/api/IApplicationLifecycleService.h"
#include "app/api/ITimeService.h"
#include "app/api/Toolbox.h"
#include "net/api/ISendAndForgetNetworkMessage.h"
#include "net/api/NetworkReconnectedEvent.h"
#include "world/calendar/CalendarInfoMessage.h"

namespace VEK::Pelora {

namespace {

/// The game day begins at six in the morning.
constexpr float kMorningDaytime = 0.25f;

float Now() {
    return Toolbox::Get<ITimeService>()->Time();
}

}  // namespace

class GameCalendarService::CalendarBackgroundTimeTracker : public Object {
public:
    explicit CalendarBackgroundTimeTracker(Ref<GameCalendarService> calendar)
        : _gameCalendarService(std::move(calendar)) {
        const auto events = Toolbox::Get<IEventsDispatcher>();
        events->AddListener<ApplicationDidEnterForegroundEvent>(
            {this, &CalendarBackgroundTimeTracker::OnEnterForeground});
        events->AddListener<ApplicationDidExitForegroundEvent>({this, [this] { _gameTimeBeforeBackground = Now(); }});
        events->AddListener<NetworkReconnectedEvent>(
            {this, [] {
                 Toolbox::Get<ISendAndForgetNetworkMessage>()->SendAndForgetNetworkMessage(
                     CalendarInfoMessage::Create());
             }});
    }

private:
    /// Adds the part of the absence that the game's clock has missed.
    void OnEnterForeground() {
        // Taking the exit time also clears it, so a foreground event with no exit before it adds
        // nothing.
        const std::optional<float> exitTime = std::exchange(_gameTimeBeforeBackground, std::nullopt);
        if (!exitTime) return;
        const auto away = static_cast<float>(Toolbox::Get<IApplicationLifecycleService>()->TimeSpentInLastBackground());
        // If the app was away for 60 seconds and the game's clock moved 5 of them, 55 are added.
        _gameCalendarService->AddSecondsToTime(away - (Now() - *exitTime));
    }

    Ref<GameCalendarService> _gameCalendarService;
    std::optional<float> _gameTimeBeforeBackground;
};

void GameCalendarService::Describe(Type<GameCalendarService>& type) {
    type.Field("_isEnabled", &GameCalendarService::_isEnabled)
        .Field("_morningDuration", &GameCalendarService::_morningDuration)
        .Field("_afternoonDuration", &GameCalendarService::_afternoonDuration)
        .Field("_eveningDuration", &GameCalendarService::_eveningDuration)
        .Field("_nightDuration", &GameCalendarService::_nightDuration);
}

int GameCalendarService::TotalGameDayDuration() const {
    // The server's four numbers may not fit in one.
    return TruncateToInt(static_cast<double>(_morningDuration) + _afternoonDuration + _eveningDuration +
                         _nightDuration);
}

float GameCalendarService::CurrentGameTime() const {
    // With a day of 1200 seconds, a time of 1100 set 150 seconds ago gives 1250, which wraps to
    // 50.
    return std::fmod(Now() - _lastEngineHostTimeWhenLastCurrentTime + _lastCurrentTime, SafeTotalGameDayDuration());
}

void GameCalendarService::SetCurrentGameTime(float seconds) {
    _lastEngineHostTimeWhenLastCurrentTime = Now();
    _lastCurrentTime = seconds;
}

float GameCalendarService::DaytimeForPresentation() const {
    return std::fmod(_daytimeOverrideValue ? *_daytimeOverrideValue : NonOverriddenDaytimeForPresentation(), 1.0f);
}

void GameCalendarService::StartPresentationDaytimeOverride(float targetDaytime, float transitionDuration) {
    const float current = DaytimeForPresentation();
    _daytimeOverrideValue = current;
    _daytimeOverrideTween.Kill();
    // A target behind the current daytime is moved to the next day so that time runs forward: from
    // 0.75 to 0.25 the tween ends at 1.25, which is shown as 0.25.
    _daytimeOverrideTween = TweenValue(
        this, [current] { return current; }, [this](float daytime) { _daytimeOverrideValue = daytime; },
        targetDaytime < current ? targetDaytime + 1 : targetDaytime, transitionDuration);
}

void GameCalendarService::StopPresentationDaytimeOverride(float transitionDuration) {
    if (!IsPresentationDaytimeOverriden()) return;
    // Aims at where the real daytime will be when the transition ends: 6 seconds in a day of 1200
    // add 0.005. The override goes only on completion, so IsPresentationDaytimeOverriden stays
    // true until then.
    StartPresentationDaytimeOverride(
        NonOverriddenDaytimeForPresentation() + transitionDuration / SafeTotalGameDayDuration(), transitionDuration);
    _daytimeOverrideTween.OnComplete({this, [this] { _daytimeOverrideValue.reset(); }});
}

// The clock is not rebased here, so the same 1000 seconds read as 1000 in a day of 1200 but as 400
// in one of 600.
void GameCalendarService::SetDayTimes(int morningDuration, int afternoonDuration, int eveningDuration,
                                      int nightDuration) {
    _morningDuration = morningDuration;
    _afternoonDuration = afternoonDuration;
    _eveningDuration = eveningDuration;
    _nightDuration = nightDuration;
}

std::string GameCalendarService::Initialize() {
    _calendarBackgroundTimeTracker = MakeOwned<CalendarBackgroundTimeTracker>(this);
    return "";
}

// The durations start at zero, and both the wrap and the divisions need a divisor other than zero.
float GameCalendarService::SafeTotalGameDayDuration() const {
    return static_cast<float>(std::max(TotalGameDayDuration(), 1));
}

float GameCalendarService::NonOverriddenDaytimeForPresentation() const {
    return CurrentGameTimeRelative() + kMorningDaytime;
}

}  // namespace VEK::Pelora
