/*
 * Registers the types of the conversation feature in one call. Types with reachable headers are
 * added directly, while groups such as nodes, spot actions and rewards are added by functions of
 * their own.
 */
#include "dialogue/conversations/ConversationTypes.h"

#include "dialogue/actors/ActorAnimatorController.h"
#include "dialogue/actors/ActorFaceController.h"
#include "dialogue/actors/ActorStateData.h"
#include "dialogue/conversations/ConversationButton.h"
#include "dialogue/conversations/ConversationDialog.h"
#include "dialogue/conversations/ConversationService.h"
#include "dialogue/conversations/ConversationTree.h"
#include "dialogue/markers/CharacterQuestIndicator.h"

namespace VEK::Pelora {

void RegisterConversationTypes(TypeRegistry& types) {
    types.Add<ConversationService, ConversationServiceInitializer, ConversationTree, ConversationTreeController>();
    types.Add<ConversationDialog, ConversationUi, ConversationButton, CharacterQuestIndicator>();
    types.Add<ConversationActor, ConversationActorView, ActorStateData, ActorFaceController, ActorAnimatorController,
              ActorStateMachineBehaviour>();
    // The spot action classes sit in an unnamed namespace, so they cannot be named here and have
    // to be registered from their own file.
    RegisterConversationSpotActions(types);
    RegisterLineNodes(types);
    RegisterConversationFlowNodes(types);
    RegisterActorNodes(types);
    RegisterQuestChoiceNodes(types);
    RegisterQuestCompletionNodes(types);
    RegisterQuestNodes(types);
    RegisterHeldRewardTypes(types);
    RegisterQuestRewardTypes(types);
}

}  // namespace VEK::Pelora
