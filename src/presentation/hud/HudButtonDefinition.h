#pragma once

#include "app/api/ScriptableGameEvent.h"

namespace Engine {
class GraphOwner;
}  // namespace Engine

namespace VEK::Pelora {

/// One button of the HUD: its icon, and the events after which its display condition is checked again.
class HudButtonDefinition : public DataAsset {
public:
    static void Describe(Type<HudButtonDefinition>& type);

    const std::string& IconImageRef() const { return _iconImageRef; }

    void Initialize(Ref<GraphOwner> conditionToDisplayTreeOwner, Ref<GraphOwner> actionOnPressTreeOwner);
    /// The tree's result is sent as a `DisplayHudButtonEvent`. Neither this nor a press restarts a running tree.
    void CheckConditionsToDisplay();
    void RunOnPress();
    void UnregisterAllEventListeners();

private:
    void OnDestroyed() override { UnregisterAllEventListeners(); }
    void OnConditionChecked(bool shouldBeVisible);

    std::string _iconImageRef;
    std::vector<Ref<AScriptableGameEvent>> _gameEventsToCheck;

    Ref<GraphOwner> _conditionToDisplayTreeOwner;
    Ref<GraphOwner> _actionOnPressTreeOwner;
    Ref<IEventsDispatcher> _eventsDispatcher;
};

class DisplayHudButtonEvent : public IGameEvent {
public:
    static void Describe(Type<DisplayHudButtonEvent>& type);

    DisplayHudButtonEvent() = default;
    DisplayHudButtonEvent(Ref<HudButtonDefinition> definition, bool shouldBeVisible)
        : _definition(std::move(definition)), _shouldBeVisible(shouldBeVisible) {}

    const Ref<HudButtonDefinition>& Definition() const { return _definition; }
    bool ShouldBeVisible() const { return _shouldBeVisible; }

private:
    Ref<HudButtonDefinition> _definition;
    bool _shouldBeVisible = false;
};

/// Lets content show or hide a button directly.
class DisplayHudButtonSerializedEvent : public ASerializedGameEvent<DisplayHudButtonEvent> {};

/// For content: no code sends or hears it.
class HideHudEvent : public GameEvent {};

}  // namespace VEK::Pelora
