/*
 * Keeps the active ids and brings the spot entities in line after each change. The set is always
 * changed first, because UpdateEntities reads it.
 */
#include "farming/treasures/TreasureService.h"

#include "farming/treasures/MonoTreasureSpot.h"
#include "world/api/DelayedPostUpdateCommandBuffer.h"
#include "world/api/EntityTags.h"

namespace VEK::Pelora {

void TreasureService::SetAllActiveTreasures(std::span<const int> treasureIds) {
    // Replaces the whole set: going from 1, 2 to 2, 3 drops 1. Duplicates collapse.
    _activeTreasureIdSet = {treasureIds.begin(), treasureIds.end()};
    UpdateEntities();
}

void TreasureService::RemoveActiveTreasure(std::span<const int> treasureIds) {
    for (const int id : treasureIds) _activeTreasureIdSet.erase(id);
    UpdateEntities();
}

void TreasureService::UpdateEntities() const {
    EntityWorld& world = *DefaultWorld();
    const auto queue = DelayedPostUpdateCommandBuffer::Of(world);
    world.With<>().Each([&](Entity entity, const TreasureSpot& spot) {
        const bool isActive = IsTreasureActive(spot.Id);
        // Spots already in the right state are skipped, so they don't get Updated and their models
        // aren't rebuilt.
        if (isActive == world.Has<FilledTreasureSpot>(entity)) return;
        if (isActive) {
            queue->AddComponentData<FilledTreasureSpot>(entity);
        } else {
            queue->RemoveComponent<FilledTreasureSpot>(entity);
        }
        queue->AddComponentData<Updated>(entity);
    });
}

}  // namespace VEK::Pelora
