/*
 * Stores a system's phase and the queries that must match before it is updated.
 */
#include "engine/entities/EntitySystem.h"

namespace Engine {

EntitySystem::EntitySystem(SystemPhase phase) : _phase(phase) {}

EntitySystem::~EntitySystem() = default;

void EntitySystem::Require(const EntityQuery& query) {
    _required.push_back(query);
}

}  // namespace Engine
