#pragma once

#include <map>
#include "app/api/IEventsDispatcher.h"
#include "net/schema/SubMessages.pb.h"

namespace VEK::Pelora {

/// The open quests have changed. After a full list it is sent without an instance.
class AnyQuestUpdatedEvent : public GameEvent {
public:
    /// By quest id: the task that an updated quest had before, if it had one.
    std::map<int, Protobuf::QuestTaskParam> OldQuestTasks;
    /// As the server sent them, unknown ones included.
    std::vector<Protobuf::QuestParam> UpdatedOrNewQuests;
};

}  // namespace VEK::Pelora
