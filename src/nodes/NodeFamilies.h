/*
 * Declares the functions that add the node families to a TypeRegistry. The log nodes, for
 * instance, sit in an unnamed namespace, so other files reach them only through RegisterLogNodes
 * and the registry it fills.
 */
#pragma once

#include "app/api/Pelora.h"
#include "engine/core/TypeRegistry.h"

namespace VEK::Pelora::NodeGraph {

void RegisterLoopNodes(TypeRegistry& types);
void RegisterSpawnNodes(TypeRegistry& types);
void RegisterObjectNodes(TypeRegistry& types);
void RegisterLookupNodes(TypeRegistry& types);
void RegisterTransformNodes(TypeRegistry& types);
void RegisterMathNodes(TypeRegistry& types);
void RegisterFadeNodes(TypeRegistry& types);
void RegisterImageNodes(TypeRegistry& types);
void RegisterMaterialNodes(TypeRegistry& types);
void RegisterLogNodes(TypeRegistry& types);
void RegisterTriggerNodes(TypeRegistry& types);
void RegisterServiceNodes(TypeRegistry& types);

}  // namespace VEK::Pelora::NodeGraph
