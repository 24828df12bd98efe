/*
 * Keeps the model at a gather spot in step with the resource the spot is filled with, and passes
 * expired timers on to the gathering service. A new spot is tagged as loading, its template is
 * loaded in a coroutine, and the model is attached along with a state that remembers the resource
 * id. Emptied or changed spots lose that state, after which they can count as new again. Loads
 * outlive the update that began them, so the spot is compared with the load's resource id before
 * anything is spawned.
 */
#include "farming/gathering/GatheringSystems.h"

#include <fmt/format.h>

#include "app/api/IPoolingService.h"
#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "content/api/IBalancingAssetMappingService.h"
#include "content/api/IBalancingService.h"
#include "content/api/ResourceBalancingAsset.h"
#include "engine/core/Log.h"
#include "farming/api/IGatheringService.h"
#include "farming/api/Timed.h"
#include "farming/gathering/GatheringResource.h"
#include "farming/gathering/MonoGatherSpot.h"
#include "world/api/DelayedPostUpdateCommandBuffer.h"
#include "world/api/EntityTags.h"

namespace VEK::Pelora {
namespace {

/// Call it inside a `catch`.
void LogSpawnFailure(std::string_view keyName, const std::string& key) {
    Log::Error<GatheringSpawnSystem>(
        fmt::format("<b><color=green>Gathering:</color></b> Could not spawn resource template for {} ({}). Message: {}",
                    keyName, key, MessageOf(std::current_exception())));
}

Ref<GatheringResource> ResourceOf(SceneObject& model) {
    if (const auto resource = model.GetComponent<GatheringResource>()) return resource;
    Log::Error<GatheringSpawnSystem>(
        "Gathering resource spawned without Gathering Resource component, please fix this!", &model);
    const auto resource = model.AddComponent<GatheringResource>();
    resource->SetAllComponents(model.GetComponent<MonoMaterialPropertiesExposer>());
    return resource;
}

}  // namespace

std::string GatheringSpawnSystem::GetResourceNameForDebug(int id) {
    const auto resource = Toolbox::Get<IBalancingService>()->GetBalancingDataWithId<resourceType>(id);
    return fmt::format("<b>{0} (<i>{1}</i>)</b>", id, resource ? resource->name : "Unknown");
}

// Changes queued through PostUpdateCommands land after the update, so a spot whose Updated tag or
// state is removed here is picked up by LoadNewSpots in a later update, not in this pass.
void GatheringSpawnSystem::OnUpdate() {
    LoadNewSpots();
    CleanUpEmptiedSpots();
    RefreshChangedSpots();
    ForgetDestroyedSpots();
}

void GatheringSpawnSystem::LoadNewSpots() {
    With<>().Without<GatheringSpawnSystemState, AssetLoadingPending, Updated>().Each(
        [&](Entity entity, const FilledGatheringSpot& filled, MonoGatherSpot& spot) {
            // Keeps the spot out of this query while its template loads; without the tag another
            // load would start with the next update.
            PostUpdateCommands().Add<AssetLoadingPending>(entity);
            if (spot.VisualOverride().empty()) {
                TryInstantiateResource(filled.ResourceId, spot.GetSceneObject(), entity);
            } else {
                TryInstantiateWithOverride(spot.VisualOverride(), filled.ResourceId, spot.GetSceneObject(), entity);
            }
        });
}

void GatheringSpawnSystem::CleanUpEmptiedSpots() {
    With<MonoGatherSpot>()
        .WithAny<GatheringSpawnSystemState, AssetLoadingPending>()
        .Without<FilledGatheringSpot>()
        .Each([&](Entity entity) {
            PostUpdateCommands().Remove<AssetLoadingPending, Selected>(entity);
            if (World().Has<GatheringSpawnSystemState>(entity)) RemoveSpawnedResource(entity);
        });
}

void GatheringSpawnSystem::RefreshChangedSpots() {
    // Also a spot that neither loads nor shows anything, or `Updated` would keep it from ever counting as new.
    With<Updated>().Each([&](Entity entity, const FilledGatheringSpot& filled) {
        PostUpdateCommands().Remove<AssetLoadingPending, Updated>(entity);
        // A model from an override does not depend on the resource, so it stays. Otherwise a state
        // for resource 5 on a spot that now holds 7 is removed with its model, while a spot
        // refilled with 5 keeps both.
        const auto* state = World().Find<GatheringSpawnSystemState>(entity);
        if (state && !state->HasOverride && state->ResourceId != filled.ResourceId) RemoveSpawnedResource(entity);
    });
}

void GatheringSpawnSystem::ForgetDestroyedSpots() {
    With<GatheringSpawnSystemState>().Without<MonoGatherSpot>().Each([&](Entity entity) {
        if (const auto resource = World().Find<GatheringResource>(entity))
            resource->TryRecycle(Toolbox::Get<IPoolingService>());
        PostUpdateCommands().Remove<GatheringSpawnSystemState>(entity);
        PostUpdateCommands().Destroy(entity);
    });
}

Task<> GatheringSpawnSystem::TryInstantiateResource(int resourceId, Ref<SceneObject> parent, Entity entity) {
    const GatheringSpawnSystemState state{resourceId, false};
    try {
        const auto asset =
            co_await Toolbox::Get<IBalancingAssetMappingService>()->GetAssetOfTypeAsync<ResourceBalancingAsset>(
                resourceId);
        const auto modelTemplate = co_await asset->GetWorldVisualTemplateAsync(Toolbox::Get<IAssetsLoader>());
        ContinueAfterLoading(modelTemplate, state, parent, entity);
    } catch (...) {
        LogSpawnFailure("id", std::to_string(resourceId));
        // A failed load is recorded like a finished one, or it would be tried again in the next
        // update. Another attempt follows once the spot is emptied and refilled, or gets a
        // different resource.
        MarkAsShown(entity, state);
    }
}

Task<> GatheringSpawnSystem::TryInstantiateWithOverride(std::string guid, int originalResourceId,
                                                        Ref<SceneObject> parent, Entity entity) {
    // The state keeps the original resource id although the model comes from the guid, because
    // ContinueAfterLoading compares that id with what the spot holds by then.
    const GatheringSpawnSystemState state{originalResourceId, true};
    try {
        const auto modelTemplate = co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<SceneObject>(guid);
        ContinueAfterLoading(modelTemplate, state, parent, entity);
    } catch (...) {
        LogSpawnFailure("guid", guid);
        MarkAsShown(entity, state);
    }
}

void GatheringSpawnSystem::ContinueAfterLoading(const Ref<SceneObject>& modelTemplate, GatheringSpawnSystemState state,
                                                const Ref<SceneObject>& parent, Entity entity) {
    // The spot may have been emptied or refilled while the template loaded. A load begun for
    // resource 5 that ends when the spot holds 7 is dropped here; the load for 7 brings the model.
    const auto* filled = World().Find<FilledGatheringSpot>(entity);
    if (!filled || filled->ResourceId != state.ResourceId) return;
    // Two loads for the same resource can overlap after a refresh. The first to end supplies the
    // model, and the other stops here.
    if (World().Has<GatheringSpawnSystemState>(entity) || World().Has<GatheringResource>(entity)) return;

    const auto resource = ResourceOf(*Toolbox::Get<IPoolingService>()->GetOrCreateObject(modelTemplate, parent));
    resource->SourceTemplate = modelTemplate;
    // At once, so that a second load which ends before the state has landed sees the model.
    World().Add(entity, resource);
    MarkAsShown(entity, state);
    if (!resource->IgnoreMaterialPropertiesExposer() && resource->MaterialPropertiesExposer())
        DelayedPostUpdateCommandBuffer::Of(World())->AddComponentObject(entity, resource->MaterialPropertiesExposer());
    if (TakeAnimationPending(entity)) resource->PlaySpawnAnimation();
}

void GatheringSpawnSystem::MarkAsShown(Entity entity, GatheringSpawnSystemState state) {
    const auto queue = DelayedPostUpdateCommandBuffer::Of(World());
    queue->RemoveComponent<AssetLoadingPending>(entity);
    queue->AddComponentData(entity, state);
}

Task<> GatheringSpawnSystem::RemoveSpawnedResource(Entity entity) {
    // Comes before the test for a model, because a spot whose load failed has a state without a
    // model and must be freed for loading too.
    PostUpdateCommands().Remove<GatheringSpawnSystemState>(entity);
    const auto resource = World().Find<GatheringResource>(entity);
    if (!resource) co_return;
    // Both components are queued for removal before the animation is awaited, so the spot does not
    // have to wait for the old model to leave. The local reference is what still leads to that
    // model afterwards.
    const auto queue = DelayedPostUpdateCommandBuffer::Of(World());
    queue->RemoveComponentObject<GatheringResource>(entity);
    queue->RemoveComponentObject<MonoMaterialPropertiesExposer>(entity);
    try {
        if (TakeAnimationPending(entity)) co_await resource->PlayDespawnAnimation();
    } catch (...) {
        Log::Exception<GatheringSpawnSystem>();
    }
    if (resource) resource->TryRecycle(Toolbox::Get<IPoolingService>());
}

// Uses the tag up: the first spawn or despawn that asks gets true and animates, and the next gets
// false until the tag is set again.
bool GatheringSpawnSystem::TakeAnimationPending(Entity entity) {
    if (!World().Has<AnimationPending>(entity)) return false;
    World().Remove<AnimationPending>(entity);
    return true;
}

void GatheringSystemTimerSystem::OnUpdate() {
    With<TimeTriggered>().Each([&](Entity entity, const GatheringSystemTimerUpdater& timer) {
        PostUpdateCommands().Destroy(entity);
        Toolbox::Get<IGatheringService>()->TimerTriggered(timer.Context);
    });
}

}  // namespace VEK::Pelora
