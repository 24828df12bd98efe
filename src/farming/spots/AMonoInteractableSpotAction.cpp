/*
 * Holds what spot actions have in common: the described icon, priority and turning speed fields,
 * and two helpers that take the Selected tag off entities.
 */
#include "farming/api/AMonoInteractableSpotAction.h"

#include "engine/entities/EntityWorld.h"
#include "farming/api/InteractableId.h"
#include "world/api/EntityTags.h"

namespace VEK::Pelora {

void AMonoInteractableSpotAction::Describe(Type<AMonoInteractableSpotAction>& type) {
    type.Field("_userInterfaceIconTemplate", &AMonoInteractableSpotAction::_userInterfaceIconTemplate)
        .Field("_priority", &AMonoInteractableSpotAction::_priority)
        .Field("_rotateToTargetSpeed", &AMonoInteractableSpotAction::_rotateToTargetSpeed);
}

void AMonoInteractableSpotAction::TryRemoveSelection(Entity entity, EntityWorld& world,
                                                     FindSelectionMode selectionMode) {
    // Other modes leave the entity's tag as it is.
    if (selectionMode == FindSelectionMode::RemoveSelected) world.Remove<Selected>(entity);
}

void AMonoInteractableSpotAction::DeselectSelectedSpot(EntityWorld& world) {
    // Only entities with both tags are touched, so something selected that isn't an interactable
    // spot stays selected.
    world.With<InteractableSpot, Selected>().RemoveFromAll<Selected>();
}

}  // namespace VEK::Pelora
