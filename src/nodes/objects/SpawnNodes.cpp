/*
 * Takes scene objects from a pool and gives them back. Both actions first load the template by its
 * guid, because the pool expects the template next to the instance or parent in its calls. They
 * are coroutines, so the graph and the scene may change during a wait; what must not change is
 * copied before it, and what may have vanished is tested after it. An animated recycling passes
 * through AnimateAndRecycleAsync, which returns the instance once the farewell graph has ended.
 */
#include "app/api/IPoolingService.h"
#include "app/api/Toolbox.h"
#include "app/api/ValueAssets.h"
#include "content/api/IAssetsLoader.h"
#include "engine/core/Waits.h"
#include "engine/graphs/ActionNode.h"
#include "nodes/NodeFamilies.h"
#include "presentation/api/GraphRunners.h"

namespace VEK::Pelora::NodeGraph {
namespace {

// This is a plain function that hands on the loader's task, so the guid reference is used only
// during the call and not while the load runs.
Task<Ref<SceneObject>> LoadTemplateAsync(const Ref<ScriptableAssetGuid>& guid) {
    return Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<SceneObject>(guid->AssetGUID());
}

/// False when the graph did not succeed. The instance is back in its pool in any case.
Task<bool> AnimateAndRecycleAsync(Ref<SceneObject> instance, Ref<SceneObject> pattern,
                                  Ref<RunGraphBeforeNodeGraphRecycle> farewell) {
    const Task<> graph = farewell->RunGraphAsync();
    // Waits for the end without looking at the outcome. The outcome is read further down, after
    // the recycling, because Result may throw and would otherwise skip it.
    co_await WhenEnded(graph);
    // Tested again, as the object may have gone while its graph was running.
    if (instance) Toolbox::Get<IPoolingService>()->RecycleObject(pattern, instance);
    try {
        // Throws when the graph was cancelled, which becomes false below. Other exceptions are not
        // caught here and reach whoever awaits this task.
        graph.Result();
        co_return true;
    } catch (const CancelledError&) {
        co_return false;
    }
}

/// Takes an instance from the pool, unless the action was stopped while the template loaded.
class SpawnSceneObject : public ActionNodeOn<SceneObject> {
public:
    static void Describe(Type<SpawnSceneObject>& type) {
        type.Field("InTemplateToSpawn", &SpawnSceneObject::InTemplateToSpawn)
            .Field("OutObjectSpawned", &SpawnSceneObject::OutObjectSpawned)
            .Field("InShouldReparent", &SpawnSceneObject::InShouldReparent);
    }
    std::string Info() const override {
        return InShouldReparent.Get() ? fmt::format("Spawn {} inside {}", InTemplateToSpawn, AgentInfo())
                                      : fmt::format("Spawn {} in location of {}", InTemplateToSpawn, AgentInfo());
    }

    Parameter<Ref<ScriptableAssetGuid>> InTemplateToSpawn;
    Output<Ref<SceneObject>> OutObjectSpawned;
    Parameter<bool> InShouldReparent;

private:
    Task<bool> OnExecuteAsync() override {
        // Identifies this run before the first wait, so that the check after the load can tell
        // whether it is still going on.
        const RunTicket run = CurrentRun();
        const Ref<SceneObject> expectedParent = Agent();
        const Ref<SceneObject> pattern = co_await LoadTemplateAsync(InTemplateToSpawn.Get());
        // Leaves before the pool is asked for anything, so a stopped action has no instance to
        // give back.
        if (!IsRunning(run)) co_return false;

        const Vector3 position =
            expectedParent->Position();  // first, so that a missing agent takes nothing from the pool
        const bool reparents = InShouldReparent.Get();
        // With reparenting, the agent becomes the parent and no position is set here. Without it,
        // the instance gets no parent and is moved to where the agent was when the load ended.
        const Ref<SceneObject> instance =
            Toolbox::Get<IPoolingService>()->GetOrCreateObject(pattern, reparents ? expectedParent : nullptr);
        if (!reparents) instance->SetPosition(position);
        OutObjectSpawned.Set(instance);
        co_return true;
    }
};

class RecycleSceneObject : public ActionNode {
public:
    static void Describe(Type<RecycleSceneObject>& type) {
        type.Field("InInstanceToRecycle", &RecycleSceneObject::InInstanceToRecycle)
            .Field("InTemplateOfInstance", &RecycleSceneObject::InTemplateOfInstance)
            .Field("InAnimateBeforeDestroy", &RecycleSceneObject::InAnimateBeforeDestroy)
            .Field("InWaitUntilFinished", &RecycleSceneObject::InWaitUntilFinished);
    }
    std::string Info() const override {
        const bool animates = InAnimateBeforeDestroy.Get();
        return fmt::format("Recycle {}{} as {}{}", animates ? "(animated) " : "", InInstanceToRecycle,
                           InTemplateOfInstance, animates && InWaitUntilFinished.Get() ? " and wait" : "");
    }

    Parameter<Ref<SceneObject>> InInstanceToRecycle;
    Parameter<Ref<ScriptableAssetGuid>> InTemplateOfInstance;
    Parameter<bool> InAnimateBeforeDestroy;
    Parameter<bool> InWaitUntilFinished;

private:
    Task<bool> OnExecuteAsync() override {
        // Read before the load, so a later change of the parameter does not switch to another
        // instance.
        const Ref<SceneObject> instance = InInstanceToRecycle.Get();
        const Ref<SceneObject> pattern = co_await LoadTemplateAsync(InTemplateOfInstance.Get());
        // An instance that is missing, or gone after the load, counts as already recycled.
        if (!instance) co_return true;

        const auto farewell = instance->GetComponent<RunGraphBeforeNodeGraphRecycle>();
        // Without a wish to animate, or without an active farewell component, the instance goes
        // back at once. The null test has to stand before IsActiveAndEnabled.
        if (!InAnimateBeforeDestroy.Get() || !farewell || !farewell->IsActiveAndEnabled()) {
            Toolbox::Get<IPoolingService>()->RecycleObject(pattern, instance);
            co_return true;
        }
        const Task<bool> animated = AnimateAndRecycleAsync(instance, pattern, farewell);
        // Without waiting, the action succeeds now, and the way the farewell graph ends no longer
        // affects its result.
        if (!InWaitUntilFinished.Get()) co_return true;
        co_return co_await animated;
    }
};

}  // namespace

void RegisterSpawnNodes(TypeRegistry& types) {
    types.Add<SpawnSceneObject, RecycleSceneObject>();
}

}  // namespace VEK::Pelora::NodeGraph
