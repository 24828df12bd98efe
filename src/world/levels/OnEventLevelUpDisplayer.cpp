/*
 * Stores a level difference and listens for a list of game events; the first to arrive starts the
 * display and ends the object. A non-null _eventsDispatcher means that listeners are registered.
 */
#include "world/levels/OnEventLevelUpDisplayer.h"

#include "app/api/Toolbox.h"
#include "engine/scene/Scenes.h"
#include "world/api/XpGainHelper.h"

namespace VEK::Pelora {

void OnEventLevelUpDisplayer::Describe(Type<OnEventLevelUpDisplayer>& type) {
    type.Field("_displayOnAnyGameEvent", &OnEventLevelUpDisplayer::_displayOnAnyGameEvent)
        .Check(&OnEventLevelUpDisplayer::Validate);
}

void OnEventLevelUpDisplayer::SetLevelDifference(const LevelDifference& difference) {
    Scenes::Get().KeepAcrossLoads(GetSceneObject());
    _levelDifference = difference;
    // A repeated call replaces the difference without registering the listeners twice.
    RemoveListeners();
    _eventsDispatcher = Toolbox::Get<IEventsDispatcher>();
    for (const auto& event : _displayOnAnyGameEvent)
        _eventsDispatcher->AddTypedListener(event->GameEventType(), {this, &OnEventLevelUpDisplayer::OnEvent});
}

bool OnEventLevelUpDisplayer::IsAssetValid(std::string& errorEncountered) {
    errorEncountered.clear();
    for (const auto& event : _displayOnAnyGameEvent) {
        if (!event) errorEncountered += "Cannot react to null event\n";
    }
    return errorEncountered.empty();
}

void OnEventLevelUpDisplayer::OnEvent() {
    // Comes first, so that a further event cannot start the display again.
    RemoveListeners();
    XpGainHelper().DisplayAndForgetFullXpGain(_levelDifference);
    GetSceneObject()->Destroy();
}

void OnEventLevelUpDisplayer::RemoveListeners() {
    // Taking the dispatcher out makes a second call harmless, such as the one from OnDisabled
    // after OnEvent has already removed the listeners.
    const auto events = std::exchange(_eventsDispatcher, nullptr);
    if (!events) return;
    for (const auto& event : _displayOnAnyGameEvent)
        events->RemoveTypedListener(event->GameEventType(), {this, &OnEventLevelUpDisplayer::OnEvent});
}

}  // namespace VEK::Pelora
