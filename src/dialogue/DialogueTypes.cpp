#include "dialogue/api/DialogueTypes.h"
#include "dialogue/quests/QuestTypes.h"

namespace VEK::Pelora {

void RegisterDialogueTypes(TypeRegistry& types) {
    RegisterQuestTypes(types);
}

}  // namespace VEK::Pelora
