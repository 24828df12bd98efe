#pragma once

#include <gmock/gmock.h>

#include "SampleWorld.h"
#include "app/api/IEventsDispatcher.h"
#include "dialogue/api/AnyQuestUpdatedEvent.h"
#include "dialogue/api/IQuestService.h"
#include "farming/api/IStickerService.h"
#include "farming/api/InventoryUpdatedEvent.h"
#include "farming/api/StickersUpdatedEvent.h"
#include "world/api/IPlayerService.h"

namespace VEK::Pelora {

/// The answer that ends the market day (quest 4, at its last task 404): it opens quest 5 at task 501, grants the lake
/// pass, 15 coins and 30 XP. Every completion answer has these fields.
struct MarketDayDone {
    static constexpr int kGrantedCoins = 15, kGrantedXp = 30;

    bool hasQuest = true;
    bool hasLevel = true;
    /// Not 0: the quest goes on at this task, and so the sticker is not granted.
    int nextTaskId = 0;

    template <class TResponse>
    std::string Bytes() const {
        TResponse reply;
        if (hasQuest) reply.mutable_quest()->set_questid(4);
        if (nextTaskId != 0) reply.mutable_quest()->mutable_task()->set_taskid(nextTaskId);
        auto& opened = *reply.add_newquest();
        opened.set_questid(5);
        opened.mutable_task()->set_taskid(501);
        reply.add_newstickerid(kLakePass);
        auto& coins = *reply.add_item();
        coins.set_typeid_(kCoin);
        coins.set_amount(Owns(kCoin) + kGrantedCoins);
        if (hasLevel) {
            const auto player = Toolbox::Get<IPlayerService>();
            reply.mutable_playerlevel()->set_level(player->Level());
            reply.mutable_playerlevel()->set_xptotal(player->Xp() + kGrantedXp);
            reply.mutable_playerlevel()->set_xpgain(kGrantedXp);
        }
        return reply.SerializeAsString();
    }
};

/// An error that names the quest record, whichever way it is written.
inline auto NamesTheQuestRecord() {
    return testing::ContainsRegex("QuestParam|[^A-Za-z]quest([^A-Za-z]|$)");
}

/// Notes, at each change that the client announces, which parts of the market day's answer it has applied by then.
class MarketDayTrace {
public:
    MarketDayTrace() {
        const auto events = Toolbox::Get<IEventsDispatcher>();
        events->AddListener<AnyQuestUpdatedEvent>({_listening.Get(), [this] { Note("quests"); }});
        events->AddListener<StickersUpdatedEvent>({_listening.Get(), [this] { Note("stickers"); }});
        events->AddListener<InventoryUpdatedEvent>({_listening.Get(), [this] { Note("items"); }});
    }

    /// Of the parts "finished", "opened", "sticker", "coins" and "xp", those applied now.
    std::string Applied() const {
        const auto quests = Toolbox::Get<IQuestService>();
        std::string applied;
        const auto add = [&](bool isApplied, const char* part) {
            if (isApplied) applied += (applied.empty() ? "" : " ") + std::string(part);
        };
        add(!quests->GetQuestTaskInfo(404).IsActive, "finished");
        add(quests->GetQuestTaskInfo(501).IsActive, "opened");
        add(Toolbox::Get<IStickerService>()->HasSticker(kLakePass), "sticker");
        add(Owns(kCoin) == _coins + MarketDayDone::kGrantedCoins, "coins");
        add(Toolbox::Get<IPlayerService>()->Xp() == _xp + MarketDayDone::kGrantedXp, "xp");
        return applied;
    }

    std::vector<std::string> steps;

private:
    void Note(const std::string& change) { steps.push_back(change + ": " + Applied()); }

    const Owned<Object> _listening = MakeOwned<Object>();
    const std::int64_t _coins = Owns(kCoin);
    const std::int64_t _xp = Toolbox::Get<IPlayerService>()->Xp();
};

}  // namespace VEK::Pelora
