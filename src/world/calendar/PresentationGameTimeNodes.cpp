/*
 * Lets action graphs start and stop the calendar's presentation override. Execution only hands the
 * transition to IGameCalendarService; the shared update then decides when the node ends, by its
 * own elapsed time and not by the state of the tween.
 */
#include "world/calendar/PresentationGameTimeNodes.h"

#include "app/api/Toolbox.h"
#include "world/api/IGameCalendarService.h"

namespace VEK::Pelora {

void APresentationGameTimeNode::Describe(Type<APresentationGameTimeNode>& type) {
    type.Field("InTransitionDuration", &APresentationGameTimeNode::InTransitionDuration)
        .Field("InWaitUntilActionIsFinished", &APresentationGameTimeNode::InWaitUntilActionIsFinished);
}

void APresentationGameTimeNode::OnUpdate() {
    // Without waiting, the node ends on its first update while the transition runs on in the
    // calendar.
    if (!InWaitUntilActionIsFinished.Get() || ElapsedTime() >= InTransitionDuration.Get()) EndAction(true);
}

void StartPresentationGameTimeNode::Describe(Type<StartPresentationGameTimeNode>& type) {
    type.Base<APresentationGameTimeNode>().Field("InGameTime01", &StartPresentationGameTimeNode::InGameTime01);
}

std::string StartPresentationGameTimeNode::Info() const {
    return fmt::format("Transition presentation time to {} in {} seconds{}", InGameTime01, InTransitionDuration,
                       WaitInfo());
}

void StartPresentationGameTimeNode::OnExecute() {
    // Clamping keeps 1, which the calendar wraps to 0, so both ends mean midnight.
    Toolbox::Get<IGameCalendarService>()->StartPresentationDaytimeOverride(Clamp01(InGameTime01.Get()),
                                                                           InTransitionDuration.Get());
}

std::string StopPresentationGameTimeNode::Info() const {
    return fmt::format("Transition to game time in {} seconds{}", InTransitionDuration, WaitInfo());
}

void StopPresentationGameTimeNode::OnExecute() {
    Toolbox::Get<IGameCalendarService>()->StopPresentationDaytimeOverride(InTransitionDuration.Get());
}

}  // namespace VEK::Pelora
