/*
 * Gathers the node families into a single call that fills the caller's registry. A new family
 * needs its declaration in NodeFamilies.h and its own call here, or its nodes stay unregistered.
 */
#include "nodes/api/NodeTypes.h"

#include "nodes/NodeFamilies.h"

namespace VEK::Pelora {

void RegisterNodeTypes(TypeRegistry& types) {
    NodeGraph::RegisterLoopNodes(types);
    NodeGraph::RegisterObjectNodes(types);
    NodeGraph::RegisterLookupNodes(types);
    NodeGraph::RegisterTransformNodes(types);
    NodeGraph::RegisterMathNodes(types);
    NodeGraph::RegisterFadeNodes(types);
    NodeGraph::RegisterImageNodes(types);
    NodeGraph::RegisterMaterialNodes(types);
    NodeGraph::RegisterSpawnNodes(types);
    NodeGraph::RegisterServiceNodes(types);
    NodeGraph::RegisterLogNodes(types);
    NodeGraph::RegisterTriggerNodes(types);
}

}  // namespace VEK::Pelora
