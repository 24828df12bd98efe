/*
 * Adds the quest service, its initializers and event, and the quest data types to the type
 * registry, so that one call makes them known to it.
 */
#include "dialogue/quests/QuestTypes.h"
#include "dialogue/api/AnyQuestUpdatedEvent.h"
#include "dialogue/quests/MonoQuestServiceInitializer.h"
#include "dialogue/quests/QuestCheats.h"
#include "dialogue/quests/QuestService.h"
#include "engine/core/TypeRegistry.h"

namespace VEK::Pelora {

void RegisterQuestTypes(TypeRegistry& types) {
    types.Add<QuestService, MonoQuestServiceInitializer, AnyQuestUpdatedEvent, QuestCheatsInitializer>();
    types.Add<QuestContainer, QuestIndicatorData, QuestTitleLocaKeyContainer>();
}

}  // namespace VEK::Pelora
