/*
 * Passes the server's answer on to the game calendar: first the lengths of the four parts of the
 * day, then the time that has passed.
 */
#include "world/calendar/CalendarInfoMessage.h"

#include "app/api/Toolbox.h"
#include "net/schema/Wire.h"
#include "world/api/IGameCalendarService.h"

namespace VEK::Pelora {

void CalendarInfoMessage::HandleResponse(const Protobuf::Game::CalendarInfoResponse& response, int /*sequenceNumber*/) {
    // Required before the first setter, so that an answer without `today` doesn't reach the
    // calendar.
    const auto& today = Required(response.has_today(), response.today());
    const auto calendar = Toolbox::Get<IGameCalendarService>();
    calendar->SetDayTimes(today.morningduration(), today.afternoonduration(), today.eveningduration(),
                          today.nightduration());
    calendar->SetCurrentGameTime(static_cast<float>(today.timepassed()));
}

}  // namespace VEK::Pelora
