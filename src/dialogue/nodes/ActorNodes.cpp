/*
 * Gives graphs the actions that set up, pose, move, look up and await conversation actors. Most of
 * them do their work in one call and end at once; loading an actor and waiting for one to be ready
 * can take longer. Nodes whose agent is a general DialogueActor first cast it to
 * ConversationActor, and what happens when that cast yields null differs from node to node. Spots
 * are plain numbers that the conversation service resolves.
 */
#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "dialogue/api/ConversationActor.h"
#include "dialogue/api/IConversationService.h"
#include "dialogue/conversations/ConversationTypes.h"
#include "engine/graphs/ActionNode.h"
#include "nodes/api/ComponentClass.h"

namespace VEK::Pelora {
namespace {

class ConversationActorInitializeNode : public ActionNodeOn<ConversationActor> {
public:
    static void Describe(Type<ConversationActorInitializeNode>& type) {
        type.Field("_model", &ConversationActorInitializeNode::_model);
    }

    Parameter<Ref<SceneObject>> _model;

private:
    void OnExecute() override {
        Agent()->Initialize(_model.Get());
        EndAction(true);
    }
};

class ConversationActorDisposeNode : public ActionNodeOn<ConversationActor> {
    void OnExecute() override {
        Agent()->Dispose();
        EndAction(true);
    }
};

class SetActorStateNode : public ActionNodeOn<DialogueActor> {
public:
    static void Describe(Type<SetActorStateNode>& type) {
        type.Field("InFaceState", &SetActorStateNode::InFaceState)
            .Field("InAnimationState", &SetActorStateNode::InAnimationState);
    }
    std::string Info() const override {
        return fmt::format("Set <b>agent</b> face to {} and animation to {}", InFaceState, InAnimationState);
    }

    Parameter<ActorStateType> InFaceState;
    Parameter<ActorStateType> InAnimationState;

private:
    void OnExecute() override {
        // Another kind of dialogue actor has no face or animation state to set here, so the node
        // skips it and still succeeds, and the graph goes on.
        if (const auto actor = Agent().As<ConversationActor>()) {
            actor->SetFaceState(InFaceState.Get());
            actor->SetAnimationState(InAnimationState.Get());
        }
        EndAction(true);
    }
};

class MoveActorNode : public ActionNodeOn<DialogueActor> {
public:
    static void Describe(Type<MoveActorNode>& type) { type.Field("InSpot", &MoveActorNode::InSpot); }
    std::string Info() const override { return fmt::format("Move <b>agent</b> to the spot {}", InSpot); }

    Parameter<int> InSpot;

private:
    void OnExecute() override {
        // As with the actor's state, an agent of another kind is left where it is and the action
        // still succeeds.
        if (const auto actor = Agent().As<ConversationActor>())
            Toolbox::Get<IConversationService>()->MoveActor(actor, InSpot.Get());
        EndAction(true);
    }
};

class GetActorNode : public ActionNode {
public:
    static void Describe(Type<GetActorNode>& type) {
        type.Field("_actor", &GetActorNode::_actor).Field("OutActor", &GetActorNode::OutActor);
    }
    std::string Info() const override { return "Get Actor"; }

    std::string _actor;
    Output<Ref<ConversationActor>> OutActor;

private:
    Task<bool> OnExecuteAsync() override {
        // The first run loads the actor and later runs reuse it, so a change to _actor after that
        // has no effect. A null component is not remembered as a result: the next run loads again.
        if (!_conversationActor) {
            const auto pattern = co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<SceneObject>(_actor);
            // Taken from the loaded asset itself; no instance is created here.
            _conversationActor = pattern->GetComponent<ConversationActor>();
        }
        OutActor.Set(_conversationActor);
        co_return true;
    }

    Ref<ConversationActor> _conversationActor;
};

class GetConversationSpotTransformNode : public ActionNode {
public:
    static void Describe(Type<GetConversationSpotTransformNode>& type) {
        type.Field("InSpot", &GetConversationSpotTransformNode::InSpot)
            .Field("OutTransform", &GetConversationSpotTransformNode::OutTransform);
    }
    std::string Info() const override { return fmt::format("Get spot transform {}", InSpot); }

    Parameter<int> InSpot;
    Output<Ref<SceneObject>> OutTransform;

private:
    void OnExecute() override {
        OutTransform.Set(Toolbox::Get<IConversationService>()->GetSpotTransform(InSpot.Get()));
        EndAction(true);
    }
};

class GetActorComponentActionTask : public ActionNodeOn<DialogueActor> {
public:
    static void Describe(Type<GetActorComponentActionTask>& type) {
        type.Field("type", &GetActorComponentActionTask::type)
            .Field("OutComponent", &GetActorComponentActionTask::OutComponent);
    }

    ComponentClass type;
    Output<Ref<Component>> OutComponent;

private:
    void OnExecute() override {
        // For an agent that is not a ConversationActor the output keeps whatever it held, although
        // the action succeeds. The actor must have its model by now, since it is dereferenced.
        if (const auto actor = Agent().As<ConversationActor>()) OutComponent.Set(type.FindIn(*actor->Model()));
        EndAction(true);
    }
};

class WaitActorReadyNode : public ActionNodeOn<DialogueActor> {
public:
    std::string Info() const override { return "Wait until <b>agent</b> is ready"; }

private:
    void OnExecute() override {
        // Assigned on every run, also with null, so that OnStop cannot act on the actor of an
        // earlier run.
        _actor = Agent().As<ConversationActor>();
        // Unlike the other actor nodes, this one fails for an unsuitable agent, since no ready
        // signal could ever end the wait.
        if (!_actor) return EndAction(false);
        // Stored, not passed as a temporary, because OnStop has to hand the same callback back to
        // unsubscribe it. It must be set before the listener is added.
        _onReady = EndCallback();
        _actor->AddReadyListener(_onReady);
    }

    void OnStop() override {
        // Ends the subscription when the node stops, so an actor that becomes ready later does not
        // call back into a wait that is over.
        if (_actor) _actor->RemoveReadyListener(_onReady);
    }

    Ref<ConversationActor> _actor;
    Callback<> _onReady;
};

}  // namespace

// The node types sit in an unnamed namespace, so a new one can be used by graphs only once it is
// added to this list.
void RegisterActorNodes(TypeRegistry& types) {
    types.Add<ConversationActorInitializeNode, ConversationActorDisposeNode, SetActorStateNode, MoveActorNode,
              GetActorNode, GetConversationSpotTransformNode, GetActorComponentActionTask, WaitActorReadyNode>();
}

}  // namespace VEK::Pelora
