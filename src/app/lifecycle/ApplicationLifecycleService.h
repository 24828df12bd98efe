#pragma once

#include "app/api/IApplicationLifecycleService.h"
#include "engine/scene/Component.h"
#include "engine/system/DateTime.h"

namespace VEK::Pelora {

/// Turns the platform's pause, focus and quit notices into the two foreground events, and stores the time of leaving.
class ApplicationLifecycleService : public Component, public IApplicationLifecycleService {
public:
    std::int64_t ExitForegroundTimestamp() override;
    double TimeSpentInLastBackground() override;

private:
    void OnCreated() override;
    void EnterForeground();
    void ExitForeground();

    int _foregroundEnterFrameCount = 0;
    int _foregroundExitFrameCount = 0;
    std::int64_t _exitTimestampSecondPrecision = 0;
    std::optional<DateTime> _foregroundExitTimestamp;
    std::optional<DateTime> _foregroundEnterTimestamp;
};

}  // namespace VEK::Pelora
