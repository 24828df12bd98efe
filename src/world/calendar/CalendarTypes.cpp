/*
 * Puts the calendar service, its two initializers and the two graph nodes that drive the presented
 * daytime into the type registry passed in.
 */
#include "world/calendar/CalendarTypes.h"

#include "engine/core/TypeRegistry.h"
#include "world/calendar/CalendarInitializers.h"
#include "world/calendar/GameCalendarService.h"
#include "world/calendar/PresentationGameTimeNodes.h"

namespace VEK::Pelora {

void RegisterCalendarTypes(TypeRegistry& types) {
    types.Add<GameCalendarService, CalendarServiceFirstInitializer, MonoCalendarServiceInitializer>()
        .Add<StartPresentationGameTimeNode, StopPresentationGameTimeNode>();
}

}  // namespace VEK::Pelora
