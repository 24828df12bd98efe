#pragma once

#include "app/api/Pelora.h"
#include "engine/core/Callback.h"
#include "engine/core/Task.h"

namespace Engine {
class SceneObject;
}

namespace VEK::Pelora {

class ConversationActor;
class ConversationTree;

/// Runs conversations in the conversation dialog. One that starts while another is shown runs on top of it.
class IConversationService : public Interface {
public:
    virtual void Init() = 0;
    /// Completes once the conversation has started. `callback` runs once when it ends, and never when the start fails.
    virtual Task<> StartConversationAsync(std::string conversationGuid, Callback<void(bool)> callback = nullptr) = 0;
    /// Ends the top conversation without success.
    virtual void StopConversation() = 0;
    /// Ends them all, the innermost first.
    virtual void Close() = 0;
    /// The running clone of the top conversation, if any.
    virtual Ref<ConversationTree> GetConversationTree() const = 0;
    /// Moves its model and its name plate, until the actors are next set up.
    virtual void MoveActor(const Ref<ConversationActor>& actor, int spotIndex) = 0;
    /// Empty when the dialog has no such spot.
    virtual Ref<SceneObject> GetSpotTransform(int spotIndex) const = 0;
};

}  // namespace VEK::Pelora
