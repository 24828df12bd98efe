#pragma once

#include <string>

#include "app/api/Pelora.h"
#include "engine/core/Ref.h"
#include "engine/entities/Entity.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace VEK::Pelora {

class MonoInteractableSpot;
struct AssetLoadingPending;

/// Shows the model under `parent` and fits the spot's range to it; marks the entity as pending if it is not loaded yet.
void SpawnSpotModel(EntityWorld& world, Entity entity, const std::string& modelGuid, const Ref<SceneObject>& parent,
                    MonoInteractableSpot& spot);
/// Starts the load that the entity is waiting for, once.
void LoadSpotModel(EntityWorld& world, Entity entity, const std::string& modelGuid, AssetLoadingPending& loading);

}  // namespace VEK::Pelora
