/*
 * Joins the text box and the actors' view of a conversation in one screen and tells listeners when
 * it closes. ConversationService fills both parts and listens to the signal.
 */
#pragma once

#include "dialogue/api/ConversationActorView.h"
#include "dialogue/conversations/ConversationUi.h"
#include "presentation/api/AUiViewNew.h"

namespace VEK::Pelora {

/// The screen on which conversations are shown.
class ConversationDialog : public AUiViewNew {
public:
    static void Describe(Type<ConversationDialog>& type) {
        type.Base<AUiViewNew>()
            .Field("_conversationUiView", &ConversationDialog::_conversationUiView)
            .Field("_conversationActorView", &ConversationDialog::_conversationActorView);
    }

    // The return type is qualified because the method of the same name hides it inside the class.
    const Ref<Pelora::ConversationUi>& ConversationUi() const { return _conversationUiView; }
    const Ref<Pelora::ConversationActorView>& ConversationActorView() const { return _conversationActorView; }

    void Show() { GetSceneObject()->SetActive(true); }

    Task<> OnClose() override {
        // Raised before the actors are disposed, so listeners can still end their conversations
        // while the models are in place.
        closing.Raise();
        _conversationActorView->DisposeActors();
        return CompletedTask();
    }

    /// Whoever closes it.
    Signal<> closing;

private:
    Ref<Pelora::ConversationUi> _conversationUiView;
    Ref<Pelora::ConversationActorView> _conversationActorView;
};

}  // namespace VEK::Pelora
