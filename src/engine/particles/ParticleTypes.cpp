/*
 * Adds ParticleSystem, the one component type of the particles, to a type registry.
 */
#include "engine/particles/ParticleTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"

namespace Engine {

void RegisterParticleTypes(TypeRegistry& registry) {
    registry.Add<ParticleSystem>();
}

}  // namespace Engine
