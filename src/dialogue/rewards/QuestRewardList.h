#pragma once

#include "content/api/BalancingRecords.h"
#include "dialogue/rewards/QuestRewardItem.h"

namespace VEK::Pelora {

/// The rewards of a quest: experience, then stickers, then resources in their display order.
class QuestRewardList : public Component {
public:
    static void Describe(Type<QuestRewardList>& type);

    /// Replaces what it shows. A later fill or a disposal ends it early.
    Task<> InitAsync(Ref<questType> quest);
    int ItemCount() const { return static_cast<int>(_questRewardItems.size()); }
    void Dispose();

private:
    /// Does nothing for a fill that has been superseded.
    Task<> AddItemAsync(QuestRewardItemProperties properties, RunTicket fill);

    Ref<QuestRewardItem> _questRewardItemTemplate;
    Ref<SceneObject> _holder;  ///< by default its own object
    std::vector<Ref<QuestRewardItem>> _questRewardItems;
    RunCounter _fills;
};

}  // namespace VEK::Pelora
