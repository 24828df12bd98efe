/*
 * Turns the click records of a frame into selection and walking orders for the player, and then
 * destroys them. The spot system handles a tapped spot, the terrain system a tapped or held point
 * of ground, and both go through SharedInputProcessing. InputCleaningSystem runs after both:
 * records left over would be handled again, and InputReadingSystem reads no input while one
 * exists.
 */
#include "world/input/ClickSystems.h"

#include "farming/api/MonoInteractableSpot.h"
#include "world/api/EntityTags.h"
#include "world/api/InputReadingSystem.h"
#include "world/input/SharedInputProcessing.h"

namespace VEK::Pelora {

void ProcessInteractableSpotClickSystem::OnCreate() {
    RunAfter<InputReadingSystem>();
    Require(With<InputClickedInteractableSpot>());
}

void ProcessInteractableSpotClickSystem::OnUpdate() {
    // front() needs a record to exist, which the Require in OnCreate asks for.
    const std::int64_t clickedId = With<>().Records<InputClickedInteractableSpot>().front().SpotId;
    const SharedInputProcessing processing(World(), PostUpdateCommands());
    // Has to come first, since it removes TurnToTarget and NavAgentPathPending, which SetNewPaths
    // adds.
    processing.CleanupOldComponents();

    bool wasPathAlreadySet = false;
    With<>().Each([&](Entity entity, MonoInteractableSpot& spot) {
        if (spot.IsSpotIdEmpty() || spot.SpotId() != clickedId) return PostUpdateCommands().Remove<Selected>(entity);
        // Just the first spot met with the clicked id is selected and walked to.
        if (std::exchange(wasPathAlreadySet, true)) return;
        if (spot.NeedsToBeNearby()) {
            processing.SetNewPaths(spot.PlayerDestinationPoints(), {.stoppingDistance = spot.StoppingDistance()},
                                   entity);
        }
        PostUpdateCommands().Add<Selected>(entity);
    });
}

void ProcessTerrainClickSystem::OnCreate() {
    RunAfter<InputReadingSystem, ProcessInteractableSpotClickSystem>();
}

void ProcessTerrainClickSystem::OnUpdate() {
    using enum InputClickedTerrain::TapStatus;
    With<>().Each([&](InputClickedTerrain& click) {
        const float movedSquared = SquaredLength(click.CurrentWorldPosition - click.PreviousWorldPosition);
        // The limit is a square: a hold 3 units from its start gives 9 and is skipped, one 4 units
        // away gives 16 and steers. The Ended record passes at any distance.
        if (click.InputStatus == Maintained && movedSquared <= kDistanceToConsiderMovement) return;
        click.PreviousWorldPosition = click.CurrentWorldPosition;

        const SharedInputProcessing processing(World(), PostUpdateCommands());
        processing.CleanupOldComponents();
        processing.SetNewPaths(click.CurrentWorldPosition, {.shouldDisplayDestination = click.InputStatus == Ended,
                                                            .navMovementType = click.NavMovementType});
    });
}

void InputCleaningSystem::OnCreate() {
    RunAfter<ProcessInteractableSpotClickSystem, ProcessTerrainClickSystem>();
}

void InputCleaningSystem::OnUpdate() {
    With<>().WithAny<InputClickedTerrain, InputClickedInteractableSpot>().DestroyAll();
}

}  // namespace VEK::Pelora
