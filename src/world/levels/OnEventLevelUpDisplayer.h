#pragma once

#include "app/api/ScriptableGameEvent.h"
#include "engine/scene/Component.h"
#include "world/api/IDeferredLevelUpDisplayer.h"

namespace VEK::Pelora {

/// Holds a level-up that was pending at start-up until the first of its events, then shows it and destroys its object.
class OnEventLevelUpDisplayer : public Component,
                                public IDeferredLevelUpDisplayer,
                                public IValidateAssetCallbackReceiver {
public:
    static void Describe(Type<OnEventLevelUpDisplayer>& type);

    void SetLevelDifference(const LevelDifference& difference) override;
    bool IsAssetValid(std::string& errorEncountered) override;

private:
    void OnDisabled() override { RemoveListeners(); }
    void OnEvent();
    void RemoveListeners();

    std::vector<Ref<ScriptableGameEvent>> _displayOnAnyGameEvent;
    Ref<IEventsDispatcher> _eventsDispatcher;
    LevelDifference _levelDifference;
};

}  // namespace VEK::Pelora
