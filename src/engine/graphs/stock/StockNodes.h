/*
 * Declares the functions that add the stock node types to a registry, grouped by family.
 */
#pragma once

#include "engine/core/TypeRegistry.h"

namespace Engine::Stock {

void RegisterConditions(TypeRegistry& types);
void RegisterFlowNodes(TypeRegistry& types);
void RegisterValueNodes(TypeRegistry& types);
void RegisterObjectNodes(TypeRegistry& types);
void RegisterTweenNodes(TypeRegistry& types);

}  // namespace Engine::Stock
