#pragma once

#include "dialogue/api/ConversationActorView.h"
#include "engine/graphs/DialogueTree.h"

namespace VEK::Pelora {

class ConversationTree : public DialogueTree {
public:
    static void Describe(Type<ConversationTree>& type);

    /// In the order of the actor parameters; empty for one without an actor. Throws for an actor of another kind.
    ConversationActorView::Actors Actors() const;

    /// One for each actor; `ConversationActor::kDefaultActorSpot` for the spot with the actor's own number.
    std::vector<int> ActorStartSpots;
};

/// The pooled runner of a conversation.
class ConversationTreeController : public DialogueTreeOwner {
public:
    void StopConversation(bool success) { StopBehaviour(success); }
};

}  // namespace VEK::Pelora
