/*
 * Turns the authored entry and exit spots into entity components by copying ids out of the assets
 * they refer to. Each conversion adds its component first and lets the conversion mode decide
 * about the authoring object last.
 */
#include "world/scenes/exits/SceneSpots.h"

#include "app/api/Extensions.h"

namespace VEK::Pelora {

void SceneEntrySpotConversion::Describe(Type<SceneEntrySpotConversion>& type) {
    type.Field("_destinationSceneSpot", &SceneEntrySpotConversion::_destinationSceneSpot)
        .Field("_isFallbackSpot", &SceneEntrySpotConversion::_isFallbackSpot);
}

void SceneEntrySpotConversion::Convert(Entity entity, EntityWorld& world) {
    world.Add(entity, SceneEntrySpot{_destinationSceneSpot->GeneratedEntryId(), _isFallbackSpot});
    // Last, because this component may be destroyed by it.
    BehaviourExtensions::DestroyBasedOnConversionMode(*this);
}

void SceneExitSpotConversion::Describe(Type<SceneExitSpotConversion>& type) {
    type.Field("_sceneSpot", &SceneExitSpotConversion::_sceneSpot)
        .Field("_requiredSticker", &SceneExitSpotConversion::_requiredSticker);
}

void SceneExitSpotConversion::Convert(Entity entity, EntityWorld& world) {
    // Both references must be set, even for an open exit: its sticker asset has id -1, which
    // becomes SceneExitSpot::kNoSticker.
    world.Add(entity, SceneExitSpot{_sceneSpot->SceneId(), _sceneSpot->GeneratedEntryId(), _requiredSticker->Id()});
    BehaviourExtensions::DestroyBasedOnConversionMode(*this);
}

}  // namespace VEK::Pelora
