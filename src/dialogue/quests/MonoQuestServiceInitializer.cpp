/*
 * Loads the two quest assets, gives them to the quest service and then asks the server for the
 * player's quests, each step awaited before the next.
 */
#include "dialogue/quests/MonoQuestServiceInitializer.h"
#include "content/api/IAssetsLoader.h"
#include "dialogue/api/QuestInfoMessage.h"
#include "dialogue/quests/QuestData.h"
#include "net/api/ISendNetworkMessage.h"

namespace VEK::Pelora {

void MonoQuestServiceInitializer::Describe(Type<MonoQuestServiceInitializer>& type) {
    type.Field("_questOrderContainer", &MonoQuestServiceInitializer::_questOrderContainer)
        .Field("_questIndicatorDataGuid", &MonoQuestServiceInitializer::_questIndicatorDataGuid);
}

Task<std::string> MonoQuestServiceInitializer::InitializeAsync() {
    const auto loader = Toolbox::Get<IAssetsLoader>();
    const auto container = co_await loader->LoadAssetByGuidAsync<QuestContainer>(_questOrderContainer);
    const auto indicators = co_await loader->LoadAssetByGuidAsync<QuestIndicatorData>(_questIndicatorDataGuid);
    co_await Toolbox::Get<IQuestService>()->InitializeAsync(container, indicators);
    // Has to come last: the answer fills the open quests and raises AnyQuestUpdatedEvent, and the
    // service's queries need the container by then.
    co_await Toolbox::Get<ISendNetworkMessage>()->SendNetworkMessageAsync(QuestInfoMessage::Create());
    co_return "";
}

}  // namespace VEK::Pelora
