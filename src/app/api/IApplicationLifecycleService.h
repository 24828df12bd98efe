#pragma once

#include "app/api/IEventsDispatcher.h"

namespace VEK::Pelora {

// Both are sent without an instance, each at most once a frame.
class ApplicationDidEnterForegroundEvent : public GameEvent {};
class ApplicationDidExitForegroundEvent : public GameEvent {};

class IApplicationLifecycleService : public Interface {
public:
    /// Of the last exit from the foreground, also of an earlier process: the local time counted as if it were UTC, in
    /// seconds since 1970. 0 when there was none.
    virtual std::int64_t ExitForegroundTimestamp() = 0;
    /// In seconds. Zero until this process has left the foreground once.
    virtual double TimeSpentInLastBackground() = 0;
};

}  // namespace VEK::Pelora
