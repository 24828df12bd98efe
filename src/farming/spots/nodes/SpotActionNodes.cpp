/*
 * Graph nodes that list a selected spot's actions, read their template or state, and run them.
 * GetSelectedSpotActionsNode fills a list, from which the pick node takes a template by index; the
 * other nodes work on a single action. Each node finishes within OnExecute: it writes its output
 * first and then calls EndAction(true), so the next node finds the value in place.
 */
#include "farming/spots/nodes/SpotActionNodes.h"

#include <fmt/format.h>

#include <algorithm>

#include "farming/api/MonoInteractableSpot.h"
#include "world/api/EntityTags.h"

namespace VEK::Pelora {

void GetSelectedSpotActionsNode::Describe(Type<GetSelectedSpotActionsNode>& type) {
    type.Field("OutSpotActionsList", &GetSelectedSpotActionsNode::OutSpotActionsList)
        .Field("FilterNonVisibles", &GetSelectedSpotActionsNode::FilterNonVisibles);
}

std::string GetSelectedSpotActionsNode::Info() const {
    return fmt::format("Fills {0} with all actions of selected spot.", OutSpotActionsList);
}

void GetSelectedSpotActionsNode::OnExecute() {
    EntityWorld& world = *DefaultWorld();
    std::vector<Ref<AMonoInteractableSpotAction>> actions;
    // Having no selected spot is no failure: the list is emptied and the node still succeeds.
    if (const auto spot = world.Find<MonoInteractableSpot>(world.With<MonoInteractableSpot, Selected>().First())) {
        actions = spot->GetSceneObject()->GetComponentsInChildren<AMonoInteractableSpotAction>();
    }
    using enum AMonoInteractableSpotAction::ActionExecutionState;
    // Drops only the invisible state. Actions that cannot run but may be seen stay in the list.
    if (FilterNonVisibles) {
        std::erase_if(actions,
                      [](const auto& action) { return action->GetExecutionState() == NotExecutableInvisible; });
    }
    // Higher priority comes first, and equal ones keep the order in which they were found:
    // priorities 1, 5, 5 become 5, 5, 1 with the two fives in their old order.
    std::ranges::stable_sort(actions, [](const auto& a, const auto& b) { return a->Priority() > b->Priority(); });
    OutSpotActionsList.Refill(std::move(actions));
    EndAction(true);
}

void PickTemplateGuidFromInteractableSpotActionNode::Describe(
    Type<PickTemplateGuidFromInteractableSpotActionNode>& type) {
    type.Field("InSpotActions", &PickTemplateGuidFromInteractableSpotActionNode::InSpotActions)
        .Field("InIndex", &PickTemplateGuidFromInteractableSpotActionNode::InIndex)
        .Field("OutSpotUiTemplateGuid", &PickTemplateGuidFromInteractableSpotActionNode::OutSpotUiTemplateGuid);
}

std::string PickTemplateGuidFromInteractableSpotActionNode::Info() const {
    return fmt::format("{0} = {1}[{2}]", OutSpotUiTemplateGuid, InSpotActions, InIndex);
}

void PickTemplateGuidFromInteractableSpotActionNode::OnExecute() {
    // The index counts from 0 and at() throws when it is past the end. A negative one turns into a
    // huge unsigned number and throws too, so EndAction is not reached.
    OutSpotUiTemplateGuid.Set(
        InSpotActions.Get().at(static_cast<std::size_t>(InIndex.Get()))->UserInterfaceIconTemplateRef());
    EndAction(true);
}

void GetTemplateGuidFromInteractableSpotActionNode::Describe(
    Type<GetTemplateGuidFromInteractableSpotActionNode>& type) {
    type.Field("InSpotAction", &GetTemplateGuidFromInteractableSpotActionNode::InSpotAction)
        .Field("OutSpotTemplateGuid", &GetTemplateGuidFromInteractableSpotActionNode::OutSpotTemplateGuid);
}

std::string GetTemplateGuidFromInteractableSpotActionNode::Info() const {
    return fmt::format("{0} = {1}.UserInterfaceIconTemplateRef", OutSpotTemplateGuid, InSpotAction);
}

void GetTemplateGuidFromInteractableSpotActionNode::OnExecute() {
    // InSpotAction must be set, as it is used without a test.
    OutSpotTemplateGuid.Set(InSpotAction->UserInterfaceIconTemplateRef());
    EndAction(true);
}

void GetExecutionStateFromActionNode::Describe(Type<GetExecutionStateFromActionNode>& type) {
    type.Field("OutExecutionState", &GetExecutionStateFromActionNode::OutExecutionState);
}

std::string GetExecutionStateFromActionNode::Info() const {
    return fmt::format("{0}.GetExecutionState", AgentInfo());
}

void GetExecutionStateFromActionNode::OnExecute() {
    // A snapshot: the output does not follow later changes, so the node has to run again for a
    // fresh state.
    OutExecutionState.Set(Agent()->GetExecutionState());
    EndAction(true);
}

std::string ExecuteSpotActionNode::Info() const {
    return fmt::format("{0}.Execute();", AgentInfo());
}

void ExecuteSpotActionNode::OnExecute() {
    // Runs the action whatever its execution state; a graph that cares asks
    // GetExecutionStateFromActionNode first. The node ends when Execute returns and does not wait
    // for work the action carries on by itself.
    Owned(Agent())->Execute();
    EndAction(true);
}

}  // namespace VEK::Pelora
