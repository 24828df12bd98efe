#pragma once

#include <map>

#include "app/api/Initializers.h"
#include "engine/scene/DataAsset.h"

namespace VEK::Pelora {

class MonoDestinationPointer;

/// The markers that show where the player is going. An id that is not in use is ignored.
class IDestinationPointerService : public Interface {
public:
    virtual Task<std::string> Initialize() = 0;
    /// Always gives a new id, but shows a marker only once initialised.
    virtual int CreatePointer(Vector3 position) = 0;
    virtual void DestroyPointer(int id) = 0;
    virtual void UpdatePointer(int id, Vector3 position) = 0;
};

class DestinationPointerService : public DataAsset, public IDestinationPointerService {
public:
    static void Describe(Type<DestinationPointerService>& type);

    Task<std::string> Initialize() override;
    int CreatePointer(Vector3 position) override;
    void DestroyPointer(int id) override;
    void UpdatePointer(int id, Vector3 position) override;

private:
    Ref<MonoDestinationPointer> TakePointer();

    std::string _destinationPointerPrefabRef;
    Ref<SceneObject> _destinationPointerPrefab;
    std::map<int, Ref<MonoDestinationPointer>> _activeDestinationPointers;
    std::vector<Ref<MonoDestinationPointer>> _recycledDestinationPointers;
    int _currentPointerId = 0;
};

class DestinationPointerInitializer : public FunnelStep<AsyncInitializer> {
public:
    Task<std::string> InitializeAsync() override;
};

}  // namespace VEK::Pelora
