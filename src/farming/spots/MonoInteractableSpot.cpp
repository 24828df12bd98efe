/*
 * Holds the settings of an interactable spot and turns it into an entity record that carries its
 * id. Convert insists on an id, while the destination points are worked out on the first request
 * and then kept. The remaining checks report on the id asset, the object's layer and its parents,
 * and change nothing in the scene.
 */
#include "farming/api/MonoInteractableSpot.h"

namespace VEK::Pelora {

void InteractableId::Describe(Type<InteractableId>& type) {
    type.Field("_id", &InteractableId::_id)
        .Field("_usedByGuid", &InteractableId::_usedByGuid)
        .Field("_usedByLocalGuid", &InteractableId::_usedByLocalGuid)
        .Property("Id", &InteractableId::Id)
        .Check(&InteractableId::Validate);
}

// The message doubles as the result: an empty one means valid, and any earlier text in it is
// overwritten. An id of 0 counts as unused.
bool InteractableId::IsAssetValid(std::string& errorEncountered) {
    errorEncountered = _id == 0 ? "Interactable Id is not referenced by any interactable.\n" : "";
    return errorEncountered.empty();
}

void MonoInteractableSpot::Describe(Type<MonoInteractableSpot>& type) {
    type.Field("_needsToBeNearby", &MonoInteractableSpot::_needsToBeNearby)
        .Field("_interactionDistance", &MonoInteractableSpot::_interactionDistance)
        .Field("_stoppingDistance", &MonoInteractableSpot::_stoppingDistance)
        .Field("_skipWocMenuIfOnlyOneAction", &MonoInteractableSpot::_skipWocMenuIfOnlyOneAction)
        .Field("_playerDestinationPoints", &MonoInteractableSpot::_playerDestinationPoints)
        .Field("_WocMenuTemplate", &MonoInteractableSpot::_WocMenuTemplate)
        .Field("_useCustomWocMenuAnchor", &MonoInteractableSpot::_useCustomWocMenuAnchor)
        .Field("_customWocMenuAnchor", &MonoInteractableSpot::_customWocMenuAnchor)
        .Field("_spotId", &MonoInteractableSpot::_spotId)
        .Property("SpotId", &MonoInteractableSpot::SpotId)
        .Property("WocMenuAnchor", &MonoInteractableSpot::WocMenuAnchor);
}

const std::vector<Vector3>& MonoInteractableSpot::PlayerDestinationPoints() {
    // The positions are those of the first call; points that move later do not change them.
    if (!_destinationPositions.empty()) return _destinationPositions;
    for (const Ref<SceneObject>& point : _playerDestinationPoints) _destinationPositions.push_back(point->Position());
    // Without any points the spot's own position serves as the destination, so callers get at
    // least one entry.
    if (_destinationPositions.empty()) _destinationPositions.push_back(Position());
    return _destinationPositions;
}

void MonoInteractableSpot::Convert(Entity entity, EntityWorld& world) {
    // Thrown before the record is added, so no entity gets an InteractableSpot with an empty id.
    if (IsSpotIdEmpty()) throw MissingObjectError("The spot " + Name() + " has no id");
    world.Add(entity, InteractableSpot{SpotId()});
}

bool MonoInteractableSpot::IsNotInteractableLayer() const {
    return GetSceneObject()->Layer() != LayerNamed("Interactable");
}

bool MonoInteractableSpot::ShouldShowIdGeneratorParentMissingError() const {
    // True when no generator root is found through the parent lookup.
    return !GetSceneObject()->GetComponentInParent<InteractableSpotIdGeneratorRoot>();
}

}  // namespace VEK::Pelora
