#pragma once

#include "app/api/Initializers.h"

namespace VEK::Pelora {

/// Gives the quest service its data, and fetches the open quests.
class MonoQuestServiceInitializer final : public AsyncInitializer {
public:
    static void Describe(Type<MonoQuestServiceInitializer>& type);

    Task<std::string> InitializeAsync() override;
    std::string Description() const override { return "IQuestService"; }

private:
    std::string _questOrderContainer;
    std::string _questIndicatorDataGuid;
};

}  // namespace VEK::Pelora
