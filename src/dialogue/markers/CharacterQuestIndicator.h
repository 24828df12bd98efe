/*
 * Declares the component that ties a character's quest state to a pooled marker object. Quest
 * events decide which marker exists, while the menu callbacks merely switch its holder off and on
 * and leave the marker in place.
 */
#pragma once

#include "app/api/Pelora.h"
#include "dialogue/api/QuestIndicatorType.h"
#include "engine/core/RunTicket.h"
#include "engine/scene/Component.h"
#include "farming/api/IWocMenuStateObserver.h"

namespace VEK::Pelora {

namespace Balancing {
class CharacterBalancingAsset;
}

class IEventsDispatcher;

/// Shows a marker above a character who has something to say about a quest, except while its menu is open.
class CharacterQuestIndicator : public Component, public IWocMenuStateObserver {
public:
    static void Describe(Type<CharacterQuestIndicator>& type);

    void OnWocMenuShow() override { SetHolderActiveIfMarked(false); }
    void OnWocMenuHide() override { SetHolderActiveIfMarked(true); }
    void Dispose();

private:
    void OnCreated() override;
    void OnDestroyed() override { StopListening(); }
    void StopListening();
    Task<> UpdateMarkerAsync();
    void RemoveMarker();
    void SetHolderActiveIfMarked(bool active);

    Ref<Balancing::CharacterBalancingAsset> _characterBalancingAsset;
    Ref<SceneObject> _indicatorHolder;

    Ref<IEventsDispatcher> _eventsDispatcher;
    QuestIndicatorType _currentIndicator = QuestIndicatorType::None;
    // Kept beside the instance because the pool needs both when the marker is recycled.
    Ref<SceneObject> _indicatorTemplate;
    Ref<SceneObject> _indicatorSceneObject;
    // Outdates loads in progress whenever the marker is removed or listening stops.
    RunCounter _markers;
};

}  // namespace VEK::Pelora
