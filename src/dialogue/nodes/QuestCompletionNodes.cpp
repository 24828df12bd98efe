/*
 * Lets a conversation test whether a quest task can be completed and then complete it on the
 * server. Completion sends one message and applies the answer in order: quest progress, stickers
 * if the quest is over, inventory, player level. State is updated at once in every case, but
 * showing the gains is handed to another service while the conversation environment is in use.
 * Both nodes rely on the same test of the task's balancing asset.
 */
#include "app/api/Toolbox.h"
#include "content/api/BalancingRecords.h"
#include "content/api/IBalancingService.h"
#include "content/api/QuestTaskBalancingAsset.h"
#include "dialogue/api/CompleteQuestTaskMessage.h"
#include "dialogue/api/IDuringConversationChangesService.h"
#include "dialogue/api/IQuestService.h"
#include "dialogue/conversations/ConversationTypes.h"
#include "engine/graphs/ActionNode.h"
#include "engine/graphs/ConditionNode.h"
#include "farming/api/IInventoryService.h"
#include "farming/api/IRewardPelletService.h"
#include "farming/api/IStickerService.h"
#include "net/api/ISendNetworkMessage.h"
#include "net/schema/Wire.h"
#include "presentation/api/IUiServiceNew.h"
#include "world/api/IPlayerService.h"
#include "world/api/ISceneService.h"
#include "world/api/XpGainHelper.h"

namespace VEK::Pelora {
namespace {

/// Has the server complete a task, and applies what it grants. The output is written only when that ends the quest.
class CompleteQuestTaskConversationNode : public ActionNode {
public:
    static void Describe(Type<CompleteQuestTaskConversationNode>& type) {
        type.Field("InQuestTask", &CompleteQuestTaskConversationNode::InQuestTask)
            .Field("OutQuestCompleted", &CompleteQuestTaskConversationNode::OutQuestCompleted);
    }
    std::string Info() const override { return fmt::format("Complete task {}", InQuestTask); }

    Parameter<Ref<Balancing::QuestTaskBalancingAsset>> InQuestTask;
    Output<Ref<questType>> OutQuestCompleted;

private:
    Task<bool> OnExecuteAsync() override {
        const auto quests = Toolbox::Get<IQuestService>();
        const QuestTaskInfo info = quests->GetQuestTaskInfo(InQuestTask->Id());
        // Fails before anything is sent, so a task that is not ready costs no request and changes
        // nothing.
        if (!info.BalancingAsset->CanUseCompleteQuestTaskMessage()) co_return false;

        const auto request = CompleteQuestTaskMessage::Create(info.QuestTaskId);
        const auto response = co_await Toolbox::Get<ISendNetworkMessage>()->SendNetworkMessageAsync(request);
        // Read once after the answer, so items and level are presented the same way even if the
        // conversation environment is released in between.
        const bool holdsBack = Toolbox::Get<IUiServiceNew>()->IsConversationEnvironmentInUse();

        Protobuf::AnswerRecords records;
        // Null when the answer has no quest record. The steps that need the record are then
        // skipped, and ThrowIfAnyLacked deals with the gap at the end.
        const auto* quest = records.Find(response.has_quest(), response.quest());
        if (quest) quests->UpdateQuestProgress(*quest);
        quests->UpdateQuestProgress(response.newquest());
        // A quest record without a task means that no further task follows, so the quest is over.
        // If it still names a task, the output and the stickers are left alone.
        if (quest && !quest->has_task()) {
            Toolbox::Get<IStickerService>()->AddOwnedStickers(response.newstickerid());
            OutQuestCompleted.Set(
                Toolbox::Get<Balancing::IBalancingService>()->GetBalancingDataWithId<questType>(info.QuestId));
        }

        std::vector<InventoryItemDifference> gains;
        // Fills gains, so it must run before they are presented. The request is still needed here
        // for its sequence number.
        Toolbox::Get<IInventoryService>()->UpdateInventory(response.item(), request->LastSequenceNumber(), gains,
                                                           InventoryItemDifferenceSettings::IgnoreNegatives);
        Present(gains, holdsBack);
        if (response.has_playerlevel())
            co_await PresentAsync(Toolbox::Get<IPlayerService>()->HandleLevel(response.playerlevel()), holdsBack);
        // Comes last so that everything the answer did contain has been applied before a lacking
        // record makes the node throw.
        records.ThrowIfAnyLacked();
        co_return true;
    }

    static void Present(const std::vector<InventoryItemDifference>& gains, bool holdsBack) {
        if (holdsBack) return Toolbox::Get<IDuringConversationChangesService>()->AddInventoryDifferences(gains);
        // Pellets need a position to start from. Without a player character they are left out,
        // while the inventory has already been updated.
        if (const auto player = Toolbox::Get<ISceneService>()->FindPlayerCharacterTransform())
            Toolbox::Get<IRewardPelletService>()->SpawnItemDifferences(gains, player->Position());
    }

    static Task<> PresentAsync(LevelDifference level, bool holdsBack) {
        if (holdsBack) co_return Toolbox::Get<IDuringConversationChangesService>()->AddLevelDifference(level);
        // A difference without experience gain shows nothing and returns at once; when held back,
        // it is handed over even with a gain of zero.
        if (level.XpGain > 0) co_await XpGainHelper().DisplayFullXpGainAsync(level);
    }
};

class CanCompleteQuestTask : public ConditionNode {
public:
    static void Describe(Type<CanCompleteQuestTask>& type) {
        type.Field("InQuestTask", &CanCompleteQuestTask::InQuestTask)
            .Field("OutMissingAmount", &CanCompleteQuestTask::OutMissingAmount);
    }
    std::string Info() const override { return fmt::format("Can complete {}", InQuestTask); }

    Parameter<Ref<Balancing::QuestTaskBalancingAsset>> InQuestTask;
    Output<int> OutMissingAmount;

private:
    bool OnCheck() override {
        const QuestTaskInfo info = Toolbox::Get<IQuestService>()->GetQuestTaskInfo(InQuestTask->Id());
        // Written whether the check passes or not, so the failing branch can name the amount: a
        // target of 10 with 4 reached gives 6.
        OutMissingAmount.Set(static_cast<int>(info.TargetAmount - info.CurrentAmount));
        // CompleteQuestTaskConversationNode asks the same question before it sends, so the two
        // agree as long as the task does not change in between.
        return info.BalancingAsset->CanUseCompleteQuestTaskMessage();
    }
};

}  // namespace

void RegisterQuestCompletionNodes(TypeRegistry& types) {
    types.Add<CompleteQuestTaskConversationNode, CanCompleteQuestTask>();
}

}  // namespace VEK::Pelora
