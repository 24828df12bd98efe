/*
 * Declares the registration of particle types without including the registry's header.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterParticleTypes(TypeRegistry& registry);

}  // namespace Engine
