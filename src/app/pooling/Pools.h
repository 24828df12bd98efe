#pragma once

#include <unordered_map>
#include <unordered_set>
#include "app/api/IPoolingService.h"

namespace VEK::Pelora {

/// The inactive copies of one template, as children of its object. The last one in is the first out.
class SceneObjectPool : public Component {
public:
    static Ref<SceneObjectPool> CreatePool(const Ref<SceneObject>& parent, const Ref<SceneObject>& templateObject,
                                           int initialObjectCount, bool instantiateNewWhenEmpty);

    /// Returns the number of pooled copies.
    int FillPool(int addObjectCount);
    Ref<SceneObject> Pop(Ref<SceneObject> expectedParent);
    /// False when it is pooled already. It may be a copy of anything.
    bool PushUnsafe(const Ref<SceneObject>& objectToPool);
    Ref<SceneObject> CreateSceneObjectFromTemplate(const Ref<SceneObject>& parentTransform) const;
    void UpdatePoolName();

private:
    Ref<SceneObject> _template;
    std::vector<Ref<SceneObject>> poolOfObjects;
    bool shouldInstantiateNewWhenEmpty = true;
    std::unordered_set<Ref<SceneObject>> lookupForObjectsInPool;
};

/// Owns one pool for each template.
class PoolComponent : public Component {
public:
    static void Describe(Type<PoolComponent>& type);

    Ref<SceneObject> GetOrCreateCopy(const Ref<SceneObject>& templateObject, const Ref<SceneObject>& targetTransform);
    /// Creates the pool, with one copy, if there is none.
    bool TryGetPool(const Ref<SceneObject>& templateObject, Ref<SceneObjectPool>& pool);
    bool CreatePool(const Ref<SceneObject>& templateObject, int initialCapacity);
    bool RecycleObjectUnsafe(const Ref<SceneObject>& templateObject, const Ref<SceneObject>& objectToRecycle);
    /// A pool that is not remembered.
    Ref<SceneObjectPool> CreateInternalPool(const Ref<SceneObject>& templateObject, int initialCapacity,
                                            bool shouldInstantiateNewWhenEmpty);

private:
    std::unordered_map<Ref<SceneObject>, Ref<SceneObjectPool>> _templatePools;
    bool shouldNewPoolsInstantiateNewObjectsWhenEmpty = true;
};

/// The service, on top of the `PoolComponent` of the same object.
class MonoPoolingService : public Component, public IPoolingService {
public:
    using IPoolingService::GetOrCreateObject;
    using IPoolingService::RecycleObject;

    Ref<SceneObject> GetOrCreateObject(const Ref<SceneObject>& templateObject,
                                       const Ref<SceneObject>& expectedParent) override;
    bool CreatePoolForTemplate(const Ref<SceneObject>& templateObject, int initialCapacity) override;
    void RecycleObject(const Ref<SceneObject>& templateObject, const Ref<SceneObject>& instanceToRecycle) override;

private:
    void OnCreated() override { _poolComponent = GetComponent<PoolComponent>(); }

    Ref<PoolComponent> _poolComponent;
};

}  // namespace VEK::Pelora
