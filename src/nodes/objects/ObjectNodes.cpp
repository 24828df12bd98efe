/*
 * Graph actions that reparent scene objects, read their parent, switch objects and components on
 * or off, and write a variable into the graph behind another object's click component. They finish
 * within their OnExecute call. The blackboard action can end with failure, when the component is
 * missing; the others report success once their call has returned. Some act on the agent and
 * others on a target from a parameter, which is the main thing to check when choosing between
 * similar ones.
 */
#include "app/api/Log.h"
#include "engine/graphs/ActionNode.h"
#include "engine/graphs/GraphOwner.h"
#include "nodes/NodeFamilies.h"
#include "presentation/api/GraphRunners.h"

namespace VEK::Pelora::NodeGraph {
namespace {

/// It succeeds also when the graph has no such variable.
class SetObjectToBlackboardInRunGraphOnClickComponent : public ActionNode {
public:
    static void Describe(Type<SetObjectToBlackboardInRunGraphOnClickComponent>& type) {
        type.Field("InTargetSceneObject", &SetObjectToBlackboardInRunGraphOnClickComponent::InTargetSceneObject)
            .Field("InObject", &SetObjectToBlackboardInRunGraphOnClickComponent::InObject)
            .Field("InVariableNameOnBlackboard",
                   &SetObjectToBlackboardInRunGraphOnClickComponent::InVariableNameOnBlackboard);
    }
    std::string Info() const override {
        return fmt::format("{} blackboard variable {} = {}", InTargetSceneObject, InVariableNameOnBlackboard, InObject);
    }

    Parameter<Ref<SceneObject>> InTargetSceneObject;
    Parameter<Value> InObject;
    Parameter<std::string> InVariableNameOnBlackboard;

private:
    void OnExecute() override {
        const auto onClick = InTargetSceneObject->GetComponent<MonoRunGraphOnClick>();
        // The missing component is the one case that ends in failure, and it is logged because the
        // variable then has nowhere to go.
        if (!onClick) {
            Log::Error<SetObjectToBlackboardInRunGraphOnClickComponent>("No MonoRunGraphOnClick found!");
            return EndAction(false);
        }
        const Value object = InObject.Get();
        // A component that has no graph owner is passed over without a message, and the action
        // still succeeds.
        if (const Ref<GraphOwner> owner = onClick->OnClickGraphOwner())
            owner->FindVariable(InVariableNameOnBlackboard.Get()).Set(object);
        EndAction(true);
    }
};

// Puts the agent under another parent. A null parent is a valid input and stands for the root of
// the scene, as the text from Info shows.
class ChangeParentSceneObjectNode : public ActionNodeOn<SceneObject> {
public:
    static void Describe(Type<ChangeParentSceneObjectNode>& type) {
        type.Field("InNewParentOrNull", &ChangeParentSceneObjectNode::InNewParentOrNull)
            .Field("InKeepCurrentPosition", &ChangeParentSceneObjectNode::InKeepCurrentPosition);
    }
    std::string Info() const override {
        // Two independent choices form the text: without a parent and with the flag set, it ends
        // in "root and keep position".
        return fmt::format("{}.parent = {}{}", AgentInfo(),
                           InNewParentOrNull.IsNone() ? "root" : InNewParentOrNull.ToString(),
                           InKeepCurrentPosition.Get() ? " and keep position" : "");
    }

    Parameter<Ref<SceneObject>> InNewParentOrNull;
    Parameter<bool> InKeepCurrentPosition;

private:
    void OnExecute() override {
        const Ref<SceneObject> parent = InNewParentOrNull.Get();
        // An agent that already has this parent is not touched, whatever the flag says. Otherwise
        // the flag picks what survives the move: the placement in the world when it is set, the
        // placement relative to the parent when it is not.
        if (Agent()->Parent() != parent)
            Agent()->SetParent(parent, InKeepCurrentPosition.Get() ? Keep::WorldPlacement : Keep::LocalPlacement);
        EndAction(true);
    }
};

class GetParentTask : public ActionNodeOn<SceneObject> {
public:
    static void Describe(Type<GetParentTask>& type) { type.Field("OutParent", &GetParentTask::OutParent); }
    std::string Info() const override {
        // Both names are read through references, so both are tested first. Until a parent has
        // been stored in the output, the fixed text is shown.
        return Agent() && OutParent.Get() ? fmt::format("{} = {}.parent", OutParent->Name(), Agent()->Name())
                                          : "OutParent = agent.parent";
    }

    Output<Ref<SceneObject>> OutParent;

private:
    void OnExecute() override {
        // The result is not tested: an agent without a parent also ends in success, so a graph
        // that needs a parent has to check the output itself.
        OutParent.Set(Agent()->Parent());
        EndAction(true);
    }
};

/// Its agent is the component, as in `agent: ^Title:Label`.
class EnableComponentRaw : public ActionNodeOn<Component> {
public:
    static void Describe(Type<EnableComponentRaw>& type) {
        type.Field("InShouldEnable", &EnableComponentRaw::InShouldEnable);
    }
    std::string Info() const override { return fmt::format("{}.Enable({})", AgentInfo(), InShouldEnable); }

    Parameter<bool> InShouldEnable;

private:
    void OnExecute() override {
        Agent()->SetEnabled(InShouldEnable.Get());
        EndAction(true);
    }
};

// Does the same as EnableComponentRaw, but takes the component from a parameter, so the agent
// plays no part.
class EnableComponent : public ActionNode {
public:
    static void Describe(Type<EnableComponent>& type) {
        type.Field("InComponentToChange", &EnableComponent::InComponentToChange)
            .Field("InShouldEnable", &EnableComponent::InShouldEnable);
    }
    std::string Info() const override {
        // Shows the type of the component that the parameter refers to at the moment, not the
        // parameter itself.
        return fmt::format("{}.Enable({})", InComponentToChange->TypeName(), InShouldEnable);
    }

    Parameter<Ref<Component>> InComponentToChange;
    Parameter<bool> InShouldEnable;

private:
    void OnExecute() override {
        InComponentToChange->SetEnabled(InShouldEnable.Get());
        EndAction(true);
    }
};

// Works on the scene object through SetActive, where the component actions above call SetEnabled
// on a single component.
class EnableSceneObject : public ActionNodeOn<SceneObject> {
public:
    static void Describe(Type<EnableSceneObject>& type) {
        type.Field("InShouldEnable", &EnableSceneObject::InShouldEnable);
    }
    std::string Info() const override { return fmt::format("{}.Enable({})", AgentInfo(), InShouldEnable); }

    Parameter<bool> InShouldEnable;

private:
    void OnExecute() override {
        Agent()->SetActive(InShouldEnable.Get());
        EndAction(true);
    }
};

}  // namespace

// The classes sit in an unnamed namespace, so other source files cannot name them and reach them
// through this registration. A new action has to be added to the list as well.
void RegisterObjectNodes(TypeRegistry& types) {
    types.Add<SetObjectToBlackboardInRunGraphOnClickComponent, ChangeParentSceneObjectNode, GetParentTask,
              EnableComponentRaw, EnableComponent, EnableSceneObject>();
}

}  // namespace VEK::Pelora::NodeGraph
