/*
 * Graph actions that reach outside their own graph: to the player through the scene service, to an
 * NPC controller, to a callback and to the owner of a graph. They end within their OnExecute call
 * and do not wait for what they set in motion. The player lookup reports failure when it finds
 * nobody, while an empty callback raises an exception.
 */
#include "app/api/Toolbox.h"
#include "engine/graphs/ActionNode.h"
#include "engine/graphs/GraphOwner.h"
#include "nodes/NodeFamilies.h"
#include "world/api/ISceneService.h"
#include "world/api/NpcController.h"

namespace VEK::Pelora::NodeGraph {
namespace {

class GetPlayerCharacterNode : public ActionNode {
public:
    static void Describe(Type<GetPlayerCharacterNode>& type) {
        type.Field("OutPlayerTransform", &GetPlayerCharacterNode::OutPlayerTransform);
    }
    std::string Info() const override { return fmt::format("{} = Player.transform", OutPlayerTransform); }

    Output<Ref<SceneObject>> OutPlayerTransform;

private:
    void OnExecute() override {
        const Ref<SceneObject> player = Toolbox::Get<ISceneService>()->FindPlayerCharacterTransform();
        // Stored before the test, so after a failed lookup the output is null and not a player
        // found earlier.
        OutPlayerTransform.Set(player);
        EndAction(player != nullptr);
    }
};

class NpcFollowNode : public ActionNode {
public:
    static void Describe(Type<NpcFollowNode>& type) {
        type.Field("InController", &NpcFollowNode::InController).Field("InTarget", &NpcFollowNode::InTarget);
    }
    std::string Info() const override { return fmt::format("Follow {}", InTarget); }

    Parameter<Ref<NpcController>> InController;
    Parameter<Ref<SceneObject>> InTarget;

private:
    void OnExecute() override {
        // Success means that the order was given, not that the target was reached.
        InController->Follow(InTarget.Get());
        EndAction(true);
    }
};

class InvokeActionNode : public ActionNode {
public:
    static void Describe(Type<InvokeActionNode>& type) { type.Field("Action", &InvokeActionNode::Action); }

    Parameter<Callback<>> Action;

private:
    void OnExecute() override {
        // A local copy, so a callback that changes the parameter's variable does not replace the
        // one being called.
        const Callback<> action = Action.Get();
        if (!action) throw std::runtime_error("There is nothing to call");
        // An exception from the callback leaves OnExecute before EndAction, so success is reported
        // only after a normal return.
        action();
        EndAction(true);
    }
};

class SetFsmActivityNode : public ActionNodeOn<GraphOwner> {
public:
    static void Describe(Type<SetFsmActivityNode>& type) {
        type.Field("InShouldBeActive", &SetFsmActivityNode::InShouldBeActive);
    }
    std::string Info() const override {
        return fmt::format("{}.{}()", AgentInfo(), InShouldBeActive.Get() ? "RestartBehaviour" : "StopBehaviour");
    }

    Parameter<bool> InShouldBeActive;

private:
    void OnExecute() override {
        // The present state is not asked for, so a graph that is already running is told to
        // restart as well.
        InShouldBeActive.Get() ? Agent()->RestartBehaviour() : Agent()->StopBehaviour(true);
        EndAction(true);
    }
};

/// A break point for an editor; the client has nothing to pause.
class PauseGameNode : public ActionNode {
    // Ends at once with success, so graphs that contain this action carry on without a pause.
    void OnExecute() override { EndAction(true); }
};

}  // namespace

void RegisterServiceNodes(TypeRegistry& types) {
    types.Add<GetPlayerCharacterNode, NpcFollowNode, InvokeActionNode, SetFsmActivityNode, PauseGameNode>();
}

}  // namespace VEK::Pelora::NodeGraph
