/*
 * Owns the default world and drives its part of the frame. Creation fills the world with the
 * registered systems; each initialization then applies deferred changes, converts what is pending
 * and runs the first phase. Without a world, the frame steps do nothing.
 */
#include "engine/entities/EntityRuntime.h"

#include "engine/core/Global.h"
#include "engine/core/TypeRegistry.h"
#include "engine/entities/Conversion.h"
#include "engine/entities/EntitySystem.h"

namespace Engine {

Ref<EntityWorld> DefaultWorld() {
    return Global<EntityRuntime>()._world;
}

Ref<EntityWorld> EntityRuntime::CreateDefaultWorld(std::string name) {
    if (_world) return _world;
    _world = MakeOwned<EntityWorld>(std::move(name));
    const TypeRegistry& types = TypeRegistry::Get();
    for (const std::string& typeName : types.Names()) {
        const TypeInfo& type = *types.Find(typeName);
        // Types without a factory are skipped.
        if (type.create && type.IsA(typeid(EntitySystem))) _world->AddSystem(type.create().As<EntitySystem>());
    }
    return _world;
}

void EntityRuntime::RunInitialization() {
    if (!_world) return;
    _world->BeginFrame();
    // The list is emptied first, so a conversion queued by Convert waits for the next
    // initialization and cannot disturb this loop.
    for (const Ref<ConvertToEntity>& pending : std::exchange(_pendingConversions, {})) {
        if (const Owned pin(pending); pin) pin->Convert(*_world);
    }
    _world->RunInitialization();
}

void EntityRuntime::RunSimulation() {
    if (_world) _world->RunSimulation();
}

void RegisterEntityTypes(TypeRegistry& types) {
    types.Add<ConvertToEntity, EntityLink>();
}

}  // namespace Engine
