#pragma once

#include "app/api/Pelora.h"
#include "engine/core/Task.h"
#include "engine/entities/EntitySystem.h"

namespace VEK::Pelora {

class IWocMenuStateObserver;
class MonoInteractableSpot;

/// The spot's context menu counts as open.
struct TriggeredWocMenu {
    /// Of the menu's view; 0 while that is being created, or when none could be.
    std::int64_t dialogInstanceId = 0;
};

/// Opens the selected spot's context menu, or runs its only action, once the player is in range; closes the menu when
/// the player leaves or the spot is deselected.
class SelectedInteractableSpotSystem : public EntitySystem {
private:
    void OnCreate() override;
    void OnUpdate() override;

    void OnPlayerInRange(Entity entity, MonoInteractableSpot& spot);
    Task<> ShowWorldObjectContextMenu(Entity entity, Ref<MonoInteractableSpot> monoInteractableSpot);
    void HideWorldObjectContextMenu(Entity entity, TriggeredWocMenu triggeredWocMenu);
    static void InvokeForObservers(const MonoInteractableSpot& interactableSpot,
                                   void (IWocMenuStateObserver::*notice)());
};

/// Mirrors `Selected` into the highlight of the spot's model.
class SelectedInteractableSpotHighlightSystem : public EntitySystem {
    void OnUpdate() override;
};

}  // namespace VEK::Pelora
