/*
 * Two systems react to the Selected tag on spots. The first measures the player's distance and
 * then runs a lone action, opens the menu or closes it; TriggeredWocMenu is the state that its
 * updates and the asynchronous view creation share. That record is queued before the view exists,
 * gets the view's id once it is created, and is removed on hiding. The second system compares
 * Selected with Highlighted and touches only spots where the two differ. Changes to records are
 * queued and land after the update, so a query or Has() in the same update still sees the old
 * state.
 */
#include "farming/spots/SelectionSystems.h"

#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "engine/core/Callback.h"
#include "engine/core/Clock.h"
#include "engine/core/ScopeExit.h"
#include "engine/entities/TransformRecords.h"
#include "farming/api/AMonoInteractableSpotAction.h"
#include "farming/api/IWocMenuStateObserver.h"
#include "farming/api/MonoInteractableSpot.h"
#include "farming/api/MonoMaterialPropertiesExposer.h"
#include "farming/spots/WorldObjectContextMenuWorldView.h"
#include "presentation/api/IUiServiceNew.h"
#include "world/api/DelayedPostUpdateCommandBuffer.h"
#include "world/api/EntityTags.h"

namespace VEK::Pelora {

void SelectedInteractableSpotSystem::OnCreate() {
    Require(With<MonoInteractableSpot>().WithAny<Selected, TriggeredWocMenu>());
}

void SelectedInteractableSpotSystem::OnUpdate() {
    const auto* player = World().Find<Translation>(With<PlayerOwnership, Character, Translation>().First());
    // Without a player character nothing is opened or closed in this update.
    if (!player) return;
    const Vector3 playerPosition = player->Value;  // a copy: actions may change entities

    With<>().WithAny<Selected, TriggeredWocMenu>().Each(
        [&](Entity entity, MonoInteractableSpot& spot, const Translation& place) {
            // The left side is a squared distance: a player 3 units away gives 9. A spot that
            // needs no nearness is always in range.
            const bool isInRange = !spot.NeedsToBeNearby() ||
                                   SquaredLength(playerPosition - place.Value) <= spot.InteractionDistanceSqrt();
            if (isInRange && World().Has<Selected>(entity)) {
                // A selected spot out of range with no menu matches neither branch. It stays
                // selected and is tested again on later updates, so the menu opens once the player
                // arrives.
                OnPlayerInRange(entity, spot);
            } else if (const auto* menu = World().Find<TriggeredWocMenu>(entity)) {
                HideWorldObjectContextMenu(entity, *menu);
                InvokeForObservers(spot, &IWocMenuStateObserver::OnWocMenuHide);
            }
        });
}

void SelectedInteractableSpotSystem::OnPlayerInRange(Entity entity, MonoInteractableSpot& spot) {
    if (spot.SkipWocMenuIfOnlyOneAction()) {
        const auto actions = spot.GetSceneObject()->GetComponentsInChildren<AMonoInteractableSpotAction>();
        // Exactly one action is needed; with none or several the menu opens as usual.
        if (actions.size() == 1) {
            // Deselects the spot, or the action would run again on the next update.
            PostUpdateCommands().Remove<Selected>(entity);
            return Owned(actions.front())->Execute();
        }
    }
    // The menu is open or still loading. Without this test a selected spot would start another one
    // on each update.
    if (World().Has<TriggeredWocMenu>(entity)) return;
    // Not awaited, so the observers hear of the menu before its view has loaded.
    ShowWorldObjectContextMenu(entity, &spot);
    InvokeForObservers(spot, &IWocMenuStateObserver::OnWocMenuShow);
}

Task<> SelectedInteractableSpotSystem::ShowWorldObjectContextMenu(Entity entity,
                                                                  Ref<MonoInteractableSpot> monoInteractableSpot) {
    PostUpdateCommands().Add<TriggeredWocMenu>(entity);
    // An earlier load is still running, as when the spot is closed and reopened quickly. That load
    // will find the new mark and show its view, so a second one is not needed.
    if (World().Has<AssetLoadingPending>(entity)) co_return;
    try {
        // Code after the await may run outside OnUpdate, so it uses this queue instead of
        // PostUpdateCommands().
        const auto queue = DelayedPostUpdateCommandBuffer::Of(World());
        PostUpdateCommands().Add<AssetLoadingPending>(entity);
        // Also when the view fails to load, or the spot's menu would never open again.
        const ScopeExit unmark([&] { queue->RemoveComponent<AssetLoadingPending>(entity); });

        const auto views = Toolbox::Get<IUiServiceNew>();
        const int frame = Clock::FrameCount();
        const auto view =
            co_await views->CreateViewAsync<WorldObjectContextMenuWorldView>(monoInteractableSpot->WocMenuTemplate());
        // Within the same frame the mark has not landed yet.
        if (Clock::FrameCount() != frame && !World().Has<TriggeredWocMenu>(entity)) {
            // The menu was hidden during the load, when there was no id to close yet, so the
            // finished view is closed here.
            views->Close(view);
            co_return;
        }
        // From here on HideWorldObjectContextMenu can find the view by its id.
        queue->SetComponentData(entity, TriggeredWocMenu{view->InstanceInfo().Id});
        view->GetSceneObject()->SetParent(monoInteractableSpot->WocMenuAnchor(), Keep::LocalPlacement);
        view->Show();
    } catch (...) {
        // Nobody awaits this task, so the error is logged here. The mark stays with id 0 until the
        // spot is hidden, which keeps the load from being retried on each update.
        Log::Exception<SelectedInteractableSpotSystem>();
    }
}

void SelectedInteractableSpotSystem::HideWorldObjectContextMenu(Entity entity, TriggeredWocMenu triggeredWocMenu) {
    // With id 0 there is no view to close; removing the mark is what tells a running load to
    // discard its result.
    if (triggeredWocMenu.dialogInstanceId != 0) Toolbox::Get<IUiServiceNew>()->Close(triggeredWocMenu.dialogInstanceId);
    PostUpdateCommands().Remove<TriggeredWocMenu>(entity);
}

void SelectedInteractableSpotSystem::InvokeForObservers(const MonoInteractableSpot& interactableSpot,
                                                        void (IWocMenuStateObserver::*notice)()) {
    for (const auto& observer : interactableSpot.GetSceneObject()->GetComponentsInChildren<IWocMenuStateObserver>()) {
        Callback<>(observer, notice)();
    }
}

void SelectedInteractableSpotHighlightSystem::OnUpdate() {
    // Each query leaves out spots that are already in step, so the materials are written on a
    // change and not on each update.
    With<Selected>().Without<Highlighted>().Each([&](Entity entity, MonoMaterialPropertiesExposer& exposer) {
        exposer.SetHighlight(true);
        PostUpdateCommands().Add<Highlighted>(entity);
    });
    With<Highlighted>().Without<Selected>().Each([&](Entity entity, MonoMaterialPropertiesExposer& exposer) {
        exposer.SetHighlight(false);
        PostUpdateCommands().Remove<Highlighted>(entity);
    });
}

}  // namespace VEK::Pelora
