/*
 * Starts the calendar in two separate steps: one runs the service's own synchronous initializer,
 * the other sends a calendar request and waits for that call.
 */
#include "world/calendar/CalendarInitializers.h"

#include "app/api/Toolbox.h"
#include "net/api/ISendNetworkMessage.h"
#include "world/api/IGameCalendarService.h"
#include "world/calendar/CalendarInfoMessage.h"

namespace VEK::Pelora {

std::string CalendarServiceFirstInitializer::Initialize() {
    const auto calendar = Toolbox::Get<IGameCalendarService>().As<ISyncInitializer>();
    // A calendar that is not an `ISyncInitializer` gives the same message as a missing one.
    return calendar ? calendar->Initialize() : "No game calendar found to initialize";
}

Task<std::string> MonoCalendarServiceInitializer::InitializeAsync() {
    // Nothing is caught here, so a failed send reaches whoever awaits this task.
    co_await Toolbox::Get<NetworkWebSockets::ISendNetworkMessage>()->SendNetworkMessageAsync(
        CalendarInfoMessage::Create());
    co_return "";
}

}  // namespace VEK::Pelora
