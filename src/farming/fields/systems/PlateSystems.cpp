/*
 * Brings the plates of updated fields in line with their crop, and passes on the end of growth
 * when a field's own timer has run out.
 */
#include "farming/fields/systems/PlateSystems.h"

#include "app/api/ITimeService.h"
#include "app/api/Toolbox.h"
#include "farming/api/Timed.h"
#include "farming/fields/FieldLookup.h"
#include "farming/fields/MonoFarmFieldPlate.h"
#include "farming/fields/MonoFarmFieldSpot.h"
#include "farming/fields/systems/GroundSystems.h"
#include "farming/fields/systems/PlantSystems.h"
#include "world/api/EntityTags.h"

namespace VEK::Pelora {

void FarmFieldPlateSyncSystem::OnCreate() {
    RunAfter<FarmFieldPlantSpawnSystem>();
    // FarmFieldUpdateSystem, which takes Updated off, runs after the spawn system, so the mark is
    // still there for this one.
    RunBefore<FarmFieldSpawnSystem>();
}

void FarmFieldPlateSyncSystem::OnUpdate() {
    With<Updated>().Each([&](Entity entity, const FarmFieldSpot& field, MonoFarmFieldPlate& plate) {
        const auto* plant = World().Find<FarmFieldPlant>(FindPlantOnField(World(), field.Id));
        // The plant of an emptied field is destroyed through queued commands and may still be
        // found here, so the status must agree.
        if (plant && IsPlanted(field.Status)) {
            plate.SetActiveState(field, *plant, World().Has<Timed>(entity), Toolbox::Get<ITimeService>()->Time());
        } else {
            plate.Hide();
        }
    });
}

void FarmFieldExpirationSystem::OnUpdate() {
    With<TimeTriggered>().Each([&](Entity entity, MonoFarmFieldSpot& field, MonoFarmFieldPlate& plate) {
        // Taken off so that one run of the timer is reported once.
        PostUpdateCommands().Remove<TimeTriggered>(entity);
        field.OnGrowthFinished();
        plate.OnGrowthFinished();
    });
}

}  // namespace VEK::Pelora
