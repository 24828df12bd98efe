/*
 * Declares the one call that adds the graph types to a registry.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterGraphTypes(TypeRegistry& types);

}  // namespace Engine
