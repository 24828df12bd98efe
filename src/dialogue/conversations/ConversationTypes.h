#pragma once

#include "app/api/Pelora.h"
#include "engine/core/TypeRegistry.h"

namespace VEK::Pelora {

/// Conversations with their actors and nodes, and how quests show in them. It calls all those below.
void RegisterConversationTypes(TypeRegistry& types);

void RegisterConversationSpotActions(TypeRegistry& types);
void RegisterLineNodes(TypeRegistry& types);
void RegisterConversationFlowNodes(TypeRegistry& types);
void RegisterActorNodes(TypeRegistry& types);
void RegisterQuestChoiceNodes(TypeRegistry& types);
void RegisterQuestCompletionNodes(TypeRegistry& types);
void RegisterQuestNodes(TypeRegistry& types);
void RegisterHeldRewardTypes(TypeRegistry& types);
void RegisterQuestRewardTypes(TypeRegistry& types);

}  // namespace VEK::Pelora
