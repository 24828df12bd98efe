/*
 * Declares the graph nodes for spot actions. They come in two kinds: plain nodes take the action
 * or the list as a parameter, while those based on ActionNodeOn work on the action that is their
 * agent.
 */
#pragma once

#include "engine/graphs/ActionNode.h"
#include "farming/api/AMonoInteractableSpotAction.h"

namespace VEK::Pelora {

/// Lists them by falling priority; the list is empty when no spot is selected.
class GetSelectedSpotActionsNode : public ActionNode {
public:
    static void Describe(Type<GetSelectedSpotActionsNode>& type);
    std::string Info() const override;

    Output<std::vector<Ref<AMonoInteractableSpotAction>>> OutSpotActionsList;
    // Off by default, so actions in the invisible state are listed too.
    bool FilterNonVisibles = false;

private:
    void OnExecute() override;
};

// Takes the template from a list by position, so the index must match the order of the list it is
// given, such as the priority order of GetSelectedSpotActionsNode.
class PickTemplateGuidFromInteractableSpotActionNode : public ActionNode {
public:
    static void Describe(Type<PickTemplateGuidFromInteractableSpotActionNode>& type);
    std::string Info() const override;

    Parameter<std::vector<Ref<AMonoInteractableSpotAction>>> InSpotActions;
    Parameter<int> InIndex;
    Output<std::string> OutSpotUiTemplateGuid;

private:
    void OnExecute() override;
};

// Does the same for an action already at hand, with no list or index.
class GetTemplateGuidFromInteractableSpotActionNode : public ActionNode {
public:
    static void Describe(Type<GetTemplateGuidFromInteractableSpotActionNode>& type);
    std::string Info() const override;

    Parameter<Ref<AMonoInteractableSpotAction>> InSpotAction;
    Output<std::string> OutSpotTemplateGuid;

private:
    void OnExecute() override;
};

// Lets a graph branch on whether its agent can run, without running it.
class GetExecutionStateFromActionNode : public ActionNodeOn<AMonoInteractableSpotAction> {
public:
    static void Describe(Type<GetExecutionStateFromActionNode>& type);
    std::string Info() const override;

    Output<AMonoInteractableSpotAction::ActionExecutionState> OutExecutionState;

private:
    void OnExecute() override;
};

// Has no fields of its own, and so no Describe: the agent is its only input.
class ExecuteSpotActionNode : public ActionNodeOn<AMonoInteractableSpotAction> {
public:
    std::string Info() const override;

private:
    void OnExecute() override;
};

}  // namespace VEK::Pelora
