/*
 * Keeps inactive copies of template objects for reuse. A request goes from `MonoPoolingService`
 * through `PoolComponent`, which finds or makes the template's pool, to `SceneObjectPool::Pop`; a
 * return takes the same path to `PushUnsafe`. The pool's list and its lookup set must change
 * together: the list gives the order, the set refuses duplicates.
 */
#include "app/pooling/Pools.h"

#include "app/api/RecycleOnDisable.h"
#include "engine/core/Log.h"
#include "engine/entities/Conversion.h"
#include "engine/ui/UiRect.h"

namespace VEK::Pelora {

// The pool becomes a component on a new object named after the template. `_template` must be set
// before `FillPool`, which copies it. The caller's template itself is left inactive too.
Ref<SceneObjectPool> SceneObjectPool::CreatePool(const Ref<SceneObject>& parent, const Ref<SceneObject>& templateObject,
                                                 int initialObjectCount, bool instantiateNewWhenEmpty) {
    const Ref<SceneObjectPool> pool =
        SceneObject::Create(templateObject->Name(), parent)->AddComponent<SceneObjectPool>();
    templateObject->SetActive(false);  // so that its copies start inactive
    pool->_template = templateObject;
    pool->shouldInstantiateNewWhenEmpty = instantiateNewWhenEmpty;
    pool->FillPool(initialObjectCount);
    return pool;
}

// The result is a total, not the number added: with 2 copies pooled, adding 3 returns 5. Zero or
// less adds nothing.
int SceneObjectPool::FillPool(int addObjectCount) {
    for (int i = 0; i < addObjectCount; ++i) PushUnsafe(CreateSceneObjectFromTemplate(GetSceneObject()));
    return static_cast<int>(poolOfObjects.size());
}

// Null when the pool is empty and may not create. Activation comes last, so that a copy becomes
// active with its parent and placement already set.
Ref<SceneObject> SceneObjectPool::Pop(Ref<SceneObject> expectedParent) {
    if (!expectedParent) expectedParent = GetSceneObject();
    Ref<SceneObject> copy;
    while (!copy && !poolOfObjects.empty()) {  // a copy may have been destroyed while it was pooled
        copy = poolOfObjects.back();
        poolOfObjects.pop_back();
        lookupForObjectsInPool.erase(copy);
    }
    if (copy) {
        copy->SetParent(expectedParent, Keep::LocalPlacement);
        // The last user may have moved, scaled or turned the copy, so it takes the template's
        // values again.
        copy->SetLocalPosition(_template->LocalPosition());
        copy->SetLocalScale(_template->LocalScale());
        copy->SetLocalRotation(_template->LocalRotation());
        const Ref<UiRect> rect = copy->GetComponent<UiRect>();
        if (rect) rect->ResetTo(*UiRect::Of(_template));
        // A return that began when the copy was disabled may still be waiting, and would pool it
        // while it is in use.
        if (const auto recycler = copy->GetComponent<RecycleOnDisable>()) recycler->CancelReturn();
    } else if (shouldInstantiateNewWhenEmpty) {
        copy = CreateSceneObjectFromTemplate(expectedParent);
    }
    if (copy) copy->SetActive(true);
    return copy;
}

bool SceneObjectPool::PushUnsafe(const Ref<SceneObject>& objectToPool) {
    // Runs even for a copy that is pooled already, so a duplicate still ends up inactive and under
    // the pool.
    objectToPool->SetActive(false);
    // A pooled copy is in no scene, so no lookup may find its entities; it is converted afresh when it comes back.
    for (const auto& conversion : objectToPool->GetComponentsInChildren<ConvertToEntity>(Search::IncludeInactive))
        conversion->ReleaseEntity();
    objectToPool->SetParent(GetSceneObject(), Keep::LocalPlacement);
    // Without this check a copy returned twice would be in the list twice, and two calls of `Pop`
    // would hand out the same object.
    if (!lookupForObjectsInPool.insert(objectToPool).second) return false;
    poolOfObjects.push_back(objectToPool);
    return true;
}

Ref<SceneObject> SceneObjectPool::CreateSceneObjectFromTemplate(const Ref<SceneObject>& parentTransform) const {
    return _template->Instantiate(parentTransform);
}

void SceneObjectPool::UpdatePoolName() {
    // For a template named Coin with 3 pooled copies this gives Coin_3.
    GetSceneObject()->SetName(_template->Name() + "_" + std::to_string(poolOfObjects.size()));
}

void PoolComponent::Describe(Type<PoolComponent>& type) {
    type.Field("shouldNewPoolsInstantiateNewObjectsWhenEmpty",
               &PoolComponent::shouldNewPoolsInstantiateNewObjectsWhenEmpty);
}

Ref<SceneObject> PoolComponent::GetOrCreateCopy(const Ref<SceneObject>& templateObject,
                                                const Ref<SceneObject>& targetTransform) {
    Ref<SceneObjectPool> pool;
    return templateObject && TryGetPool(templateObject, pool) ? pool->Pop(targetTransform) : nullptr;
}

// `templateObject` must not be null here; the callers in this class check it. `CreatePool` does
// nothing when the template has a pool already, so its result is not needed.
bool PoolComponent::TryGetPool(const Ref<SceneObject>& templateObject, Ref<SceneObjectPool>& pool) {
    CreatePool(templateObject, 1);
    pool = _templatePools[templateObject];
    if (!pool) LogError("Pool for " + templateObject->Name() + " was not created");
    return static_cast<bool>(pool);
}

bool PoolComponent::CreatePool(const Ref<SceneObject>& templateObject, int initialCapacity) {
    if (!templateObject || _templatePools.contains(templateObject)) return false;
    const auto pool = CreateInternalPool(templateObject, initialCapacity, shouldNewPoolsInstantiateNewObjectsWhenEmpty);
    _templatePools[templateObject] = pool;
    return true;
}

bool PoolComponent::RecycleObjectUnsafe(const Ref<SceneObject>& templateObject,
                                        const Ref<SceneObject>& objectToRecycle) {
    Ref<SceneObjectPool> pool;
    if (!templateObject || !objectToRecycle || !TryGetPool(templateObject, pool)) return false;
    // A copy that was pooled already still counts as recycled. Otherwise `RecycleObject` would
    // destroy an object that is lying in the pool.
    pool->PushUnsafe(objectToRecycle);
    return true;
}

Ref<SceneObjectPool> PoolComponent::CreateInternalPool(const Ref<SceneObject>& templateObject, int initialCapacity,
                                                       bool shouldInstantiateNewWhenEmpty) {
    return SceneObjectPool::CreatePool(GetSceneObject(), templateObject, initialCapacity,
                                       shouldInstantiateNewWhenEmpty);
}

Ref<SceneObject> MonoPoolingService::GetOrCreateObject(const Ref<SceneObject>& templateObject,
                                                       const Ref<SceneObject>& expectedParent) {
    return _poolComponent->GetOrCreateCopy(templateObject, expectedParent);
}

bool MonoPoolingService::CreatePoolForTemplate(const Ref<SceneObject>& templateObject, int initialCapacity) {
    return _poolComponent->CreatePool(templateObject, initialCapacity);
}

void MonoPoolingService::RecycleObject(const Ref<SceneObject>& templateObject,
                                       const Ref<SceneObject>& instanceToRecycle) {
    // Copied, because the hooks that pooling runs may overwrite the caller's fields.
    const Ref<SceneObject> instance = instanceToRecycle;
    // Destroyed when there is no pool to take it, for example when the template is null.
    if (!_poolComponent->RecycleObjectUnsafe(Ref(templateObject), instance) && instance) instance->Destroy();
}

}  // namespace VEK::Pelora
