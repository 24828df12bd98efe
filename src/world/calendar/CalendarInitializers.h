#pragma once

#include "app/api/Initializers.h"

namespace VEK::Pelora {

/// Lets the calendar start listening. It comes before `MonoCalendarServiceInitializer`.
class CalendarServiceFirstInitializer : public SyncInitializer {
public:
    std::string Initialize() override;
    std::string Description() const override { return "IGameCalendarService"; }
};

/// Sets the calendar by the server.
class MonoCalendarServiceInitializer : public AsyncInitializer {
public:
    Task<std::string> InitializeAsync() override;
    std::string Description() const override { return "IGameCalendarService"; }
};

}  // namespace VEK::Pelora
