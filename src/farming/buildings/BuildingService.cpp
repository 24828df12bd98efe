/*
 * Brings placed buildings, wells and farm fields in line with the records of a server answer.
 * Field records go first, in steps that queue behind each other through `_latestFieldStep`;
 * building records then set features, unlock buildings and feed wells. Last, farms that still have
 * blocked fields are reported to the server with an UnlockFieldSpotMessage, and
 * `_fullyUnlockedFarmFieldBuildingIds` keeps a farm from being handled twice.
 */
#include "farming/buildings/BuildingService.h"

#include <algorithm>
#include <map>

#include "app/api/ITimeService.h"
#include "app/api/Log.h"
#include "content/api/BalancingRecords.h"
#include "content/api/FieldRecipeBalancingAsset.h"
#include "content/api/IBalancingAssetMappingService.h"
#include "content/api/IBalancingService.h"
#include "engine/core/Clock.h"
#include "engine/core/Waits.h"
#include "engine/entities/EntityWorld.h"
#include "farming/api/MonoInteractableSpot.h"
#include "farming/buildings/MonoBuildingConversion.h"
#include "farming/fields/FarmFieldUpdateHandler.h"
#include "farming/fields/FieldMessages.h"
#include "farming/wells/MonoWellBuilding.h"
#include "net/api/ISendNetworkMessage.h"
#include "world/api/DelayedPostUpdateCommandBuffer.h"
#include "world/api/EntityTags.h"

namespace VEK::Pelora {

namespace {

/// By the game design; 0 for a building that is no farm.
int FieldCountOf(int buildingId) {
    const auto fields = Toolbox::Get<IBalancingService>()->GetBalancingDataOfType<fieldSpotType>();
    // A field row may name no building; `buildingIdSpecified` keeps such a row out, whatever its
    // `buildingId` reads.
    return static_cast<int>(std::ranges::count_if(
        fields, [&](const auto& field) { return field->buildingIdSpecified && field->buildingId == buildingId; }));
}

// Counts the fields present in the world, not those of the game design. A building without an
// unlocked field has no entry, which the caller's operator[] reads as 0.
std::map<int, int> CountUnlockedFieldsByBuilding(EntityWorld& world) {
    const auto balancing = Toolbox::Get<IBalancingService>();
    std::map<int, int> counts;
    world.With<MonoInteractableSpot>().Each([&](const FarmFieldSpot& field) {
        const int buildingId = balancing->GetBalancingDataWithId<fieldSpotType>(field.Id)->buildingId;
        if (field.Status != FieldStatusType::Blocked) ++counts[buildingId];
    });
    return counts;
}

}  // namespace

Task<> BuildingService::UpdateBuildingsAsync(BuildingUpdateInfo updateInfo) {
    const bool hasFields = updateInfo.FieldSpotParams.has_value();
    if (hasFields) {
        // The new step receives the previous one and is stored before it is awaited, so a call
        // that arrives meanwhile queues behind it. With calls A, B and C in quick succession, C
        // waits for B, which waits for A.
        const Task<> step = UpdateFarmFieldSpotsAsync(std::move(*updateInfo.FieldSpotParams), _latestFieldStep);
        _latestFieldStep = step;
        co_await step;
    }
    if (!updateInfo.BuildingParams) co_return;
    UpdateBuildings(*updateInfo.BuildingParams, *DefaultWorld());
    UpdateSpecificBuildings(*updateInfo.BuildingParams, *DefaultWorld());
    co_await TryUnlockFieldsByBuildingAsync(std::move(*updateInfo.BuildingParams), hasFields);
}

Task<> BuildingService::UpdateAndLogAsync(BuildingUpdateInfo updateInfo) {
    try {
        co_await UpdateBuildingsAsync(std::move(updateInfo));
    } catch (...) {
        Log::Exception<BuildingService>(std::current_exception(), this);
    }
}

Task<> BuildingService::UpdateFarmFieldSpotsAsync(std::vector<Protobuf::FieldSpotParam> fieldSpotParams,
                                                  Task<> earlierStep) {
    co_await WhenEnded(earlierStep);

    // The pointers refer to `fieldSpotParams`, which is taken by value and so lives as long as
    // this coroutine, across all its waits. If a spot id occurs twice, the last record wins.
    std::map<int, const Protobuf::FieldSpotParam*> records;
    std::map<int, Ref<FieldRecipeBalancingAsset>> recipes;
    for (const Protobuf::FieldSpotParam& record : fieldSpotParams) {
        records[record.spotid()] = &record;
        // Recipe id 0 has nothing to load. The other recipes are fetched up front because the loop
        // over the fields below cannot wait.
        if (record.recipeid() == 0) continue;
        const auto recipe =
            co_await Toolbox::Get<IBalancingAssetMappingService>()->GetAssetOfTypeAsync<FieldRecipeBalancingAsset>(
                record.recipeid());
        recipes[record.recipeid()] = recipe;
    }

    // Records are compared with the fields as they are, so the earlier step's changes must have landed.
    if (_frameOfLatestFieldChanges == Clock::FrameCount()) co_await NextFrame();
    // Stamped after the wait, so that it names the frame in which the changes are really queued.
    // If one step ran in frame 100, a second one in that frame waits and is stamped 101.
    _frameOfLatestFieldChanges = Clock::FrameCount();

    EntityWorld& world = *DefaultWorld();
    const float now = Toolbox::Get<ITimeService>()->Time();
    world.With<MonoInteractableSpot>().Each([&](Entity entity, const FarmFieldSpot& field) {
        // For a field that the answer does not mention, operator[] yields null and the field stays
        // as it is. In the same way recipe id 0 yields an empty recipe.
        const Protobuf::FieldSpotParam* record = records[field.Id];
        if (!record) return;
        FarmFieldUpdateHandler::TryUpdateFieldData(field, recipes[record->recipeid()], entity, *record,
                                                   world.AtStartOfNextFrame(), world, now);
    });
}

void BuildingService::UpdateBuildings(const BuildingParams& buildingParams, EntityWorld& world) {
    std::map<int, const Protobuf::BuildingParam*> records;
    for (const Protobuf::BuildingParam& record : buildingParams) records[record.buildingid()] = &record;

    world.With<>().Each([&](Entity entity, Building& building, MonoBuildingConversion& placed) {
        const Protobuf::BuildingParam* record = records[building.BalancingId];
        if (!record) return;
        for (const Protobuf::FeatureParam& feature : record->feature())
            placed.SetOrReplaceFeature({feature.typeid_(), feature.level()});
        // A record for a building means that it is unlocked. The exchange sets the flag and
        // returns its former value, so the marks below are removed only on the change from locked
        // to unlocked, while features are set on each update.
        if (std::exchange(building.IsUnlocked, true)) return;
        world.Remove<Spawned, AssetLoadingPending>(entity);
        // The mark of a locked model that was placed in this very frame is still on its way.
        DelayedPostUpdateCommandBuffer::Of(world)->RemoveComponent<Spawned>(entity);
    });
}

void BuildingService::UpdateSpecificBuildings(const BuildingParams& buildingParams, EntityWorld& world) {
    const float now = Toolbox::Get<ITimeService>()->Time();
    for (const Protobuf::BuildingParam& record : buildingParams) {
        // Records without well data are skipped. The time is read once above, so all wells of one
        // answer are updated against the same moment.
        if (!record.has_well()) continue;
        world.With<>().Each([&](MonoWellBuilding& well) {
            if (well.BuildingId() == record.buildingid()) well.UpdateData(record.well(), now);
        });
    }
}

Task<> BuildingService::TryUnlockFieldsByBuildingAsync(BuildingParams buildingParams,
                                                       bool haveFieldsChangedInThisFrame) {
    try {
        // Farms already dealt with and buildings without fields drop out first, so most work is
        // avoided when nothing is left. The list is this coroutine's own copy and may be changed.
        std::erase_if(buildingParams, [this](const Protobuf::BuildingParam& record) {
            return _fullyUnlockedFarmFieldBuildingIds.contains(record.buildingid()) ||
                   FieldCountOf(record.buildingid()) == 0;
        });
        if (buildingParams.empty()) co_return;
        if (haveFieldsChangedInThisFrame) {
            // Field changes are queued for the start of the next frame. If they were queued in
            // frame 10, the first wait ends with frame 10 and the second with frame 11, when they
            // have landed; counting sooner would read the old status.
            co_await EndOfFrame();
            co_await EndOfFrame();
        }

        std::map<int, int> unlocked = CountUnlockedFieldsByBuilding(*DefaultWorld());
        for (const Protobuf::BuildingParam& farm : buildingParams) {
            // Another update may have got to it meanwhile.
            if (!_fullyUnlockedFarmFieldBuildingIds.insert(farm.buildingid()).second) continue;
            // With 4 fields by design, 4 unlocked means there is nothing to send, while 3 sends
            // the message. Either way the farm was entered in the set above, before any wait, so
            // an update running meanwhile skips it.
            if (unlocked[farm.buildingid()] == FieldCountOf(farm.buildingid())) continue;
            // Farms are sent one at a time. An exception ends the loop and is logged below, so it
            // does not reach the caller.
            co_await Toolbox::Get<ISendNetworkMessage>()->SendNetworkMessageAsync(
                UnlockFieldSpotMessage::Create(farm.buildingid()));
        }
    } catch (...) {
        Log::Exception<BuildingService>(std::current_exception(), this);
    }
}

}  // namespace VEK::Pelora
