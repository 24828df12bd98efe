#pragma once

#include <algorithm>

#include "app/api/Pelora.h"
#include "content/api/BalancingDataContainer.h"
#include "engine/scene/DataAsset.h"

namespace VEK::Pelora {

/// The quests that make up the tutorial. Of several that are active, the earlier one gets its step.
class TutorialQuestContainer : public DataAsset {
public:
    static void Describe(Type<TutorialQuestContainer>& type) {
        type.Field("_tutorialQuestIds", &TutorialQuestContainer::_tutorialQuestIds)
            .Check([](const TutorialQuestContainer& container, ContentCheck& check) {
                RequireRows<questType>(check, container._tutorialQuestIds);
            });
    }

    const std::vector<int>& TutorialQuestIds() const { return _tutorialQuestIds; }
    bool IsTutorialQuest(int questId) const { return std::ranges::count(_tutorialQuestIds, questId) > 0; }

private:
    std::vector<int> _tutorialQuestIds;
};

}  // namespace VEK::Pelora
