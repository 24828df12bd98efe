#include "dialogue/api/DialogueTypes.h"
#include "dialogue/conversations/ConversationTypes.h"
#include "dialogue/quests/QuestTypes.h"

namespace VEK::Pelora {

void RegisterDialogueTypes(TypeRegistry& types) {
    RegisterQuestTypes(types);
    RegisterConversationTypes(types);
}

}  // namespace VEK::Pelora
