#include "app/lifecycle/ApplicationLifecycleService.h"

#include "app/api/ISaveService.h"
#include "app/api/Toolbox.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "presentation/api/DateTimeHelper.h"

namespace VEK::Pelora {

void ApplicationLifecycleService::OnCreated() {
    Application& application = Application::Get();
    application.pauseChanged.Add({this, [this](bool isPaused) { isPaused ? ExitForeground() : EnterForeground(); }});
    application.focusChanged.Add({this, [this](bool hasFocus) { hasFocus ? EnterForeground() : ExitForeground(); }});
    application.quitting.Add({this, &ApplicationLifecycleService::ExitForeground});
}

void ApplicationLifecycleService::EnterForeground() {
    if (_foregroundEnterFrameCount >= Clock::FrameCount()) return;
    _foregroundEnterFrameCount = Clock::FrameCount();
    _foregroundEnterTimestamp = DateTime::LocalNow();
    if (const auto events = Toolbox::Get<IEventsDispatcher>()) events->SendEvent<ApplicationDidEnterForegroundEvent>();
}

void ApplicationLifecycleService::ExitForeground() {
    if (_foregroundExitFrameCount >= Clock::FrameCount()) return;
    _foregroundExitFrameCount = Clock::FrameCount();
    _foregroundExitTimestamp = DateTime::LocalNow();
    _exitTimestampSecondPrecision = DateTimeHelper::ToUnixTime(*_foregroundExitTimestamp);
    const auto store = Toolbox::Get<ISaveService>();
    const auto keys = Toolbox::Get<ISaveKeyService>();
    if (store && keys) {
        store->SetLong(keys->KeyForLastForegroundTime(), _exitTimestampSecondPrecision);
        store->Save();
    }
    if (const auto events = Toolbox::Get<IEventsDispatcher>()) events->SendEvent<ApplicationDidExitForegroundEvent>();
}

std::int64_t ApplicationLifecycleService::ExitForegroundTimestamp() {
    const auto store = Toolbox::Get<ISaveService>();
    const auto keys = Toolbox::Get<ISaveKeyService>();
    if (_exitTimestampSecondPrecision == 0 && store && keys) {
        _exitTimestampSecondPrecision = store->GetLong(keys->KeyForLastForegroundTime());
    }
    return _exitTimestampSecondPrecision;
}

double ApplicationLifecycleService::TimeSpentInLastBackground() {
    if (!_foregroundExitTimestamp) return 0;
    const bool isBack = _foregroundExitTimestamp <= _foregroundEnterTimestamp;
    return (isBack ? *_foregroundEnterTimestamp : DateTime::LocalNow()).SecondsSince(*_foregroundExitTimestamp);
}

}  // namespace VEK::Pelora
