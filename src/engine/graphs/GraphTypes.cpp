/*
 * Fills a type registry with the graph classes, their owners and the stock nodes, the latter one
 * group at a time. Code that looks one of these types up in that registry needs this call to have
 * come first.
 */
#include "engine/graphs/GraphTypes.h"

#include "engine/graphs/BehaviourTree.h"
#include "engine/graphs/DialogueTree.h"
#include "engine/graphs/StateMachine.h"
#include "engine/graphs/stock/DialogueSteps.h"
#include "engine/graphs/stock/StockNodes.h"

namespace Engine {

void RegisterGraphTypes(TypeRegistry& types) {
    types.Add<Blackboard, GraphOwner, BehaviourTree, BehaviourTreeOwner, StateMachine, StateMachineOwner>();
    types.Add<DialogueTree, DialogueTreeOwner, DialogueActor, Stock::DialogueAction, Stock::DialogueCondition,
              Stock::DialogueJump>();
    Stock::RegisterConditions(types);
    Stock::RegisterFlowNodes(types);
    Stock::RegisterValueNodes(types);
    Stock::RegisterObjectNodes(types);
    Stock::RegisterTweenNodes(types);
}

}  // namespace Engine
