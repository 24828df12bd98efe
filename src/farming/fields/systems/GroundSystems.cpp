/*
 * Chooses the ground model of fields and keeps a timer for the moment a watered one dries. The
 * Spawned mark steers both: a field without it first has its timer synced and then gets its
 * ground. An update, or a timer that has run out, takes the mark off and so starts the same round
 * again.
 */
#include "farming/fields/systems/GroundSystems.h"

#include <map>

#include "app/api/ITimeService.h"
#include "app/api/Toolbox.h"
#include "farming/api/MonoInteractableSpot.h"
#include "farming/api/Timed.h"
#include "farming/fields/FieldLookup.h"
#include "farming/fields/MonoFarmFieldSpot.h"
#include "farming/spots/SpotModels.h"
#include "world/api/EntityTags.h"

namespace VEK::Pelora {

void FarmFieldUpdateSystem::OnCreate() {
    // Comes after the spawn system, so that removing Spawned has the last word over a mark set in
    // the same frame for the field's former state.
    RunAfter<FarmFieldSpawnSystem>();
}

void FarmFieldUpdateSystem::OnUpdate() {
    With<FarmFieldSpot, Updated>().Each(
        [&](Entity field) { PostUpdateCommands().Remove<Updated, Spawned, AssetLoadingPending>(field); });
}

const std::string& FarmFieldSpawnSystem::GetRequiredFieldGuid(const FarmFieldSpot& farmFieldSpot,
                                                              const MonoFarmFieldSpot& monoFieldSpot,
                                                              float currentTime) {
    switch (farmFieldSpot.Status) {
        case FieldStatusType::Blocked: return monoFieldSpot.LockedFieldRef();
        case FieldStatusType::Plowed:
        case FieldStatusType::Seeded: return monoFieldSpot.PlowFieldRef();
        case FieldStatusType::Growing: {
            // A growing field without a bonus is never dry. With a bonus until 120 it shows
            // watered ground at 119.5 and plowed ground from 120 on, that moment included.
            const bool isDry =
                farmFieldSpot.HasBonus() && currentTime >= farmFieldSpot.Bonus.NextAvailableBonusTimestamp;
            return isDry ? monoFieldSpot.PlowFieldRef() : monoFieldSpot.WaterFieldRef();
        }
        default: return monoFieldSpot.RawFieldRef();
    }
}

void FarmFieldSpawnSystem::OnCreate() {
    // Fields that are still loading count too, since the second pass of OnUpdate is for them.
    Require(With<FarmFieldSpot>().Without<Spawned>());
}

void FarmFieldSpawnSystem::OnUpdate() {
    const float now = Toolbox::Get<ITimeService>()->Time();
    With<>().Without<Spawned, AssetLoadingPending>().Each(
        [&](Entity entity, const FarmFieldSpot& field, MonoFarmFieldSpot& placed, MonoInteractableSpot& spot) {
            SpawnSpotModel(World(), entity, GetRequiredFieldGuid(field, placed, now), placed.GetSceneObject(), spot);
        });
    With<>().Without<Spawned>().Each(
        [&](Entity entity, const FarmFieldSpot& field, MonoFarmFieldSpot& placed, AssetLoadingPending& loading) {
            LoadSpotModel(World(), entity, GetRequiredFieldGuid(field, placed, now), loading);
        });
}

EntityQuery FarmFieldBonusSyncSystem::FieldsWithoutGround() const {
    return With<FarmFieldSpot>().Without<Spawned, AssetLoadingPending>();
}

void FarmFieldBonusSyncSystem::OnCreate() {
    RunBefore<FarmFieldSpawnSystem>();
    Require(FieldsWithoutGround());
}

void FarmFieldBonusSyncSystem::OnUpdate() {
    std::map<int, Entity> timers;
    With<>().Each([&](Entity timer, const FarmFieldBonusLink& link) { timers[link.FarmFieldSpotId] = timer; });

    const float now = Toolbox::Get<ITimeService>()->Time();
    EntityCommands& commands = PostUpdateCommands();
    FieldsWithoutGround().Each([&](const FarmFieldSpot& field) {
        // A field that has no timer yet gets a null entity here, which both tests below rely on.
        Entity timer = timers[field.Id];
        const float dryAt = field.Bonus.NextAvailableBonusTimestamp;
        if (field.HasBonus() && dryAt > now) {
            if (!timer) timer = commands.Create(FarmFieldBonusLink{field.Id});
            // A reused timer may have run out already. With its mark left on, the field would be
            // treated as dried before the new time.
            commands.Remove<TimeTriggered>(timer);
            commands.Add(timer, Timed{dryAt});
        } else if (timer) {
            commands.Destroy(timer);
        }
    });
}

void FarmFieldBonusTimeTriggeredSystem::OnUpdate() {
    With<TimeTriggered>().Each([&](Entity timer, const FarmFieldBonusLink& link) {
        EntityCommands& commands = World().AtEndOfSimulation();
        commands.Destroy(timer);
        // By now the end of the bonus is reached, so the new choice gives a field that is still
        // growing its plowed ground.
        commands.Remove<Spawned>(FindField(World(), link.FarmFieldSpotId));
    });
}

}  // namespace VEK::Pelora
