/*
 * Decides when a HUD button is shown and what a press does, through two behaviour trees handed to
 * Initialize. Each listed game event starts the condition tree, whose result is sent out as a
 * DisplayHudButtonEvent. A press starts the action tree.
 */
#include "presentation/hud/HudButtonDefinition.h"
#include "app/api/Toolbox.h"
#include "engine/graphs/GraphOwner.h"

namespace VEK::Pelora {

void HudButtonDefinition::Describe(Type<HudButtonDefinition>& type) {
    type.Field("_iconImageRef", &HudButtonDefinition::_iconImageRef)
        .Field("_gameEventsToCheck", &HudButtonDefinition::_gameEventsToCheck);
}

void HudButtonDefinition::Initialize(Ref<GraphOwner> conditionToDisplayTreeOwner,
                                     Ref<GraphOwner> actionOnPressTreeOwner) {
    // Comes before the dispatcher is replaced, so the old listeners are removed from the one that
    // holds them. Without it, a second Initialize would add another listener for each event. On
    // the first call there is no dispatcher yet, and it does nothing.
    UnregisterAllEventListeners();
    _conditionToDisplayTreeOwner = std::move(conditionToDisplayTreeOwner);
    _actionOnPressTreeOwner = std::move(actionOnPressTreeOwner);
    _eventsDispatcher = Toolbox::Get<IEventsDispatcher>();
    for (const Ref<AScriptableGameEvent>& event : _gameEventsToCheck) {
        _eventsDispatcher->AddTypedListener(event->GameEventType(),
                                            {this, &HudButtonDefinition::CheckConditionsToDisplay});
    }
}

void HudButtonDefinition::UnregisterAllEventListeners() {
    if (!_eventsDispatcher) return;
    for (const Ref<AScriptableGameEvent>& event : _gameEventsToCheck) {
        if (event)
            _eventsDispatcher->RemoveTypedListener(event->GameEventType(),
                                                   {this, &HudButtonDefinition::CheckConditionsToDisplay});
    }
}

void HudButtonDefinition::CheckConditionsToDisplay() {
    // The asset outlives a panel that is not cached.
    if (_conditionToDisplayTreeOwner)
        _conditionToDisplayTreeOwner->StartBehaviour({this, &HudButtonDefinition::OnConditionChecked});
}

// Receives the condition tree's result. Both outcomes are sent, so the button can be hidden as
// well as shown, and the event carries this definition to tell which button is meant.
void HudButtonDefinition::OnConditionChecked(bool shouldBeVisible) {
    if (_eventsDispatcher) _eventsDispatcher->SendEvent(MakeOwned<DisplayHudButtonEvent>(this, shouldBeVisible));
}

void HudButtonDefinition::RunOnPress() {
    // Requires an earlier Initialize that supplied the action tree.
    _actionOnPressTreeOwner->StartBehaviour();
}

void DisplayHudButtonEvent::Describe(Type<DisplayHudButtonEvent>& type) {
    type.Field("_definition", &DisplayHudButtonEvent::_definition)
        .Field("_shouldBeVisible", &DisplayHudButtonEvent::_shouldBeVisible);
}

}  // namespace VEK::Pelora
