/*
 * Registers the types of quests, journal and conversations with one call, in that order.
 */
#include "dialogue/api/DialogueTypes.h"
#include "dialogue/conversations/ConversationTypes.h"
#include "dialogue/journal/JournalTypes.h"
#include "dialogue/quests/QuestTypes.h"

namespace VEK::Pelora {

void RegisterDialogueTypes(TypeRegistry& types) {
    RegisterQuestTypes(types);
    RegisterJournalTypes(types);
    RegisterConversationTypes(types);
}

}  // namespace VEK::Pelora
