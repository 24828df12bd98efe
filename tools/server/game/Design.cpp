#include "server/game/Design.h"

namespace VEK::Pelora::LocalServer {

Seconds Design::DayLength() const {
    Seconds length = 0;
    for (const daytimeType& daytime : daytimes) length += daytime.duration;
    return length;
}

const daytimeType& Design::DaytimeAt(Seconds timeOfDay) const {
    int id = 1;
    while (timeOfDay >= daytimes.Get(id).duration) timeOfDay -= daytimes.Get(id++).duration;
    return daytimes.Get(id);
}

const questTaskType* Design::FirstTaskOf(const questType& quest) const {
    for (const questTaskType& task : tasks) {
        if (task.questId == quest.id) return &task;
    }
    return nullptr;
}

}  // namespace VEK::Pelora::LocalServer
