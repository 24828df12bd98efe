#pragma once

#include "engine/graphs/DialogueScript.h"
#include "engine/graphs/GraphOwner.h"

namespace Engine {

/// A graph that rests at one node until that node moves it on. A derived class's `Describe` starts with
/// `type.Base<DialogueTree>()`.
class DialogueTree : public Graph {
public:
    struct ActorParameter {
        std::string name;
        Ref<DialogueActor> actor;
    };
    /// Written as a map from name to actor template.
    struct ActorList {
        std::vector<ActorParameter> all;
    };

    static void Describe(Type<DialogueTree>& type);

    const std::vector<ActorParameter>& ActorParameters() const { return _actors.all; }
    const Ref<DialogueActor>& Instigator() const { return _instigator; }
    /// The object of the current node's actor.
    Ref<SceneObject> NodeAgent() const override;

private:
    friend class DialogueNode;
    friend class DialogueTreeOwner;

    void OnStart() override;
    Status OnTick() override;
    void ResetNodes() override;
    void OnStopped() override;
    void OnPaused() override;
    void Enter(int position);
    Status Run(DialogueNode& node);

    ActorList _actors;
    GraphPart<DialogueScript> _script{*this};
    Ref<DialogueActor> _instigator;
    Ref<DialogueNode> _current;
    RunCounter _visits;
    int _depth = 0;
    bool _hasJustStarted = false;
};

template <>
struct Codec<DialogueTree::ActorList> {
    static void Read(DialogueTree::ActorList& actors, const Data& data, ContentReader& reader);
    static void Copy(DialogueTree::ActorList& to, const DialogueTree::ActorList& from, CopyMap&) { to = from; }
};

class DialogueTreeOwner : public GraphOwner {
public:
    /// Starts the tree given by `SetGraph` or by content. It may have ended before this returns.
    void StartDialogue(Ref<DialogueActor> instigator, Callback<void(bool)> onFinished = nullptr);
};

}  // namespace Engine
