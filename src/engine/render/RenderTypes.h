/*
 * Declares the call that adds the render types to a registry.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& registry);

}  // namespace Engine
