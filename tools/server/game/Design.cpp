/*
 * Answers questions that take more than one row of the tables: how long a day is, which daytime a
 * moment falls in, and how a quest hangs on its tasks and on other quests.
 */
#include "server/game/Design.h"

namespace VEK::Pelora::LocalServer {

Seconds Design::DayLength() const {
    Seconds length = 0;
    for (const daytimeType& daytime : daytimes) length += daytime.duration;
    return length;
}

const daytimeType& Design::DaytimeAt(Seconds timeOfDay) const {
    // Needs daytime ids that run from 1 without a gap and a time within the day, or `Get` refuses.
    // With durations 100 and 200, time 150 leaves 50 and gives daytime 2.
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

std::set<int> Design::QuestsBefore(const questType& quest) const {
    std::set<int> before;
    std::vector<const questType*> next{&quest};
    while (!next.empty()) {
        const questType* at = next.back();
        next.pop_back();
        // Queues a quest on its first visit alone, so requirements that run in a circle still come
        // to an end.
        const auto add = [&](int id) {
            if (const questType* earlier = quests.Find(id); earlier && before.insert(id).second)
                next.push_back(earlier);
        };
        if (at->requirements.questIdSpecified) add(at->requirements.questId);
        if (const chapterType* chapter = chapters.Find(at->chapterId);
            chapter && chapter->requirements.chapterIdSpecified) {
            for (const questType& each : quests) {
                if (each.chapterId == chapter->requirements.chapterId) add(each.id);
            }
        }
    }
    return before;
}

}  // namespace VEK::Pelora::LocalServer
