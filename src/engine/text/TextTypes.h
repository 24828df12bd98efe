/*
 * Declares the function that adds the text types to a registry.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterTextTypes(TypeRegistry& registry);

}  // namespace Engine
