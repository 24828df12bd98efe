#pragma once

#include "engine/entities/EntityWorld.h"

namespace Engine {

class ConvertToEntity;
class TypeRegistry;

/// The default world and its place in the frame; reached as `Global<EntityRuntime>()`.
class EntityRuntime {
public:
    /// Creates the default world with every registered system, unless it exists already.
    Ref<EntityWorld> CreateDefaultWorld(std::string name = "Default World");

    // The runtime's steps.
    /// The start-of-frame buffer, pending conversions, then the initialization systems.
    void RunInitialization();
    void RunSimulation();

private:
    friend class ConvertToEntity;
    friend Ref<EntityWorld> DefaultWorld();

    Owned<EntityWorld> _world;
    std::vector<Ref<ConvertToEntity>> _pendingConversions;
};

void RegisterEntityTypes(TypeRegistry& types);

}  // namespace Engine
