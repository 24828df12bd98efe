/*
 * Ties a field placed in a scene to its entity and its content. Describe binds the members by name
 * and checks the balancing id, Convert puts that id on the entity, and the field actions later use
 * it to match an entity to this component. OnGrowthFinished stands apart from this and drives an
 * optional graph.
 */
#include "farming/fields/MonoFarmFieldSpot.h"

#include "content/api/BalancingDataContainer.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Type.h"
#include "engine/entities/EntityWorld.h"
#include "engine/graphs/GraphOwner.h"
#include "farming/fields/FieldRecords.h"

namespace VEK::Pelora {

void MonoFarmFieldSpot::Describe(Type<MonoFarmFieldSpot>& type) {
    type.Field("_balancingFieldSpotId", &MonoFarmFieldSpot::_balancingFieldSpotId)
        .Field("_lockedFieldRef", &MonoFarmFieldSpot::_lockedFieldRef)
        .Field("_rawFieldRef", &MonoFarmFieldSpot::_rawFieldRef)
        .Field("_plowAnimationClip", &MonoFarmFieldSpot::_plowAnimationClip)
        .Field("_plowFieldRef", &MonoFarmFieldSpot::_plowFieldRef)
        .Field("_plowAudio", &MonoFarmFieldSpot::_plowAudio)
        .Field("_sowAnimationClip", &MonoFarmFieldSpot::_sowAnimationClip)
        .Field("_sowAudio", &MonoFarmFieldSpot::_sowAudio)
        .Field("_waterAnimationClip", &MonoFarmFieldSpot::_waterAnimationClip)
        .Field("_waterFieldRef", &MonoFarmFieldSpot::_waterFieldRef)
        .Field("_waterAudio", &MonoFarmFieldSpot::_waterAudio)
        .Field("_graphOwnerWhenFinished", &MonoFarmFieldSpot::_graphOwnerWhenFinished)
        .Check([](const MonoFarmFieldSpot& spot, ContentCheck& check) {
            RequireRowIfWritten<fieldSpotType>(check, spot._balancingFieldSpotId);
        });
}

void MonoFarmFieldSpot::OnGrowthFinished() {
    if (!_graphOwnerWhenFinished) return;
    _graphOwnerWhenFinished->GetSceneObject()->SetActive(true);
    // The object is activated before the graph restarts, so the graph begins on an active object,
    // and each call starts it over.
    _graphOwnerWhenFinished->RestartBehaviour();
}

void MonoFarmFieldSpot::Convert(Entity entity, EntityWorld& world) {
    // Only the id is set here. The status and the other members keep their defaults until
    // something else writes them.
    world.Add(entity, FarmFieldSpot{.Id = _balancingFieldSpotId});
}

}  // namespace VEK::Pelora
