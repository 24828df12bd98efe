/*
 * Describes the tree's start spots and turns its actor parameters into conversation actors.
 */
#include "dialogue/conversations/ConversationTree.h"

#include "dialogue/api/ConversationActor.h"

namespace VEK::Pelora {

void ConversationTree::Describe(Type<ConversationTree>& type) {
    type.Base<DialogueTree>().Field("ActorStartSpots", &ConversationTree::ActorStartSpots);
}

ConversationActorView::Actors ConversationTree::Actors() const {
    ConversationActorView::Actors actors;
    for (const ActorParameter& parameter : ActorParameters()) {
        actors.push_back(parameter.actor.As<ConversationActor>());
        // The cast result is empty both without an actor and for a wrong kind, so the parameter
        // itself is checked too.
        if (parameter.actor && !actors.back())
            throw std::runtime_error("The actor " + parameter.name + " of " + Name() + " is no ConversationActor");
    }
    return actors;
}

}  // namespace VEK::Pelora
