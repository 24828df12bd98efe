#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "content/api/BalancingDataContainer.h"
#include "content/api/QuestTaskBalancingAsset.h"
#include "engine/core/Origins.h"
#include "engine/core/Strings.h"
#include "pack/game/GameAssetKinds.h"

namespace Pack {
namespace {

using namespace Engine;
using namespace VEK::Pelora;
using namespace VEK::Pelora::Balancing;

std::string At(const Origin& origin, const std::string& message) {
    return origin.file ? origin.Where() + ": " + message : message;
}

/// " (file:line)" where content wrote it.
template <class T>
std::string Written(const T& value) {
    const std::string where = OriginOf(value).Where();
    return where.empty() ? "" : " (" + where + ")";
}

/// A node of a conversation that acts on a quest task, as the conversation's file writes it.
struct TaskNode {
    std::string type;
    std::string taskName;
    Origin at;
};

/// Checks of the quests against the conversations that play them, as the server completes their tasks.
class QuestCheck {
public:
    explicit QuestCheck(BakeContext& context) {
        for (const PackedAsset& asset : context.Assets()) {
            _assetByGuid[GuidOf(asset.name)] = &asset;
            if (asset.type == "BalancingDataContainer" && !_tables) {
                _tables = context.LoadAsset(Data(asset.name)).As<BalancingDataContainer>();
            } else if (asset.type == "QuestTaskBalancingAsset") {
                const auto task = context.LoadAsset(Data(asset.name)).As<QuestTaskBalancingAsset>();
                _tasks.push_back(task);
                _taskNames[asset.name] = task;
            }
        }
    }

    void Run() {
        if (!_tables) return;
        for (const Ref<QuestTaskBalancingAsset>& task : _tasks) {
            if (const Ref<questTaskType> row = _tables->GetBalancingDataWithId<questTaskType>(task->Id()))
                CheckConversationsComplete(*task, *row);
        }
        if (!_faults.empty()) throw ContentError(Join(_faults, "\n"));
    }

private:
    void Fail(const Origin& at, const std::string& message) { _faults.push_back(At(at, message)); }

    const PackedAsset* Named(const std::string& nameOrGuid) const {
        const auto byGuid = _assetByGuid.find(nameOrGuid);
        if (byGuid != _assetByGuid.end()) return byGuid->second;
        const auto byName = _assetByGuid.find(GuidOf(nameOrGuid));
        return byName == _assetByGuid.end() ? nullptr : byName->second;
    }

    /// The nodes that act on a quest task anywhere in a conversation's tree and the conversations that it plays
    /// within itself, in the order written.
    void FindTaskNodes(const Data& data, std::vector<TaskNode>& found, std::set<const PackedAsset*>& seen) const {
        if (data.IsMap()) {
            for (const char* type : {"CompleteQuestTaskConversationNode", "QuestGiveToNode"}) {
                const Data* node = data.Find(type);
                const Data* task = node && node->IsMap() ? node->Find("InQuestTask") : nullptr;
                if (task && task->IsScalar()) found.push_back({type, task->Scalar(), task->origin});
            }
        } else if (data.IsScalar() && !data.Scalar().empty()) {
            const PackedAsset* inner = Named(data.Scalar());
            if (inner && inner->type == "ConversationTree" && seen.insert(inner).second)
                FindTaskNodes(inner->data, found, seen);
        }
        for (const Data& child : data.Children()) FindTaskNodes(child, found, seen);
    }

    /// A talk or give task is completed only by a conversation that asks for it while it is the quest's current task;
    /// the server refuses one that asks for another, and the give choice is open only while the player holds what the
    /// task's presentation asks for.
    void CheckConversationsComplete(const QuestTaskBalancingAsset& task, const questTaskType& row) {
        const bool isGive = row.taskGiveResourceToNpc.resourceIdSpecified;
        if (!isGive && !row.taskTalkToNpc.characterIdSpecified) return;
        const std::string taskName = NameOf(task);
        const std::string named = fmt::format("{} {}{}", TypeNameOf<questTaskType>(), row.id, Written(row));
        bool isCompleted = false;
        bool isOtherSaid = false;
        for (const auto& conversation : task.Conversations()) {
            const PackedAsset* asset = Named(conversation.ConversationGuid);
            if (!asset) continue;
            std::vector<TaskNode> nodes;
            std::set<const PackedAsset*> seen{asset};
            FindTaskNodes(asset->data, nodes, seen);
            // Once the conversation has completed the task, the next one is the quest's task for the nodes after it.
            int current = row.id;
            int lastDone = 0;
            Origin lastDoneAt;
            for (const TaskNode& node : nodes) {
                const auto other = _taskNames.find(node.taskName);
                if (other == _taskNames.end() || other->second->Id() == current) {
                    if (node.type != "CompleteQuestTaskConversationNode") continue;
                    isCompleted |= current == row.id;
                    if (other == _taskNames.end()) continue;
                    lastDone = current;
                    lastDoneAt = node.at;
                    const Ref<questTaskType> done = _tables->GetBalancingDataWithId<questTaskType>(current);
                    current = done ? done->nextTaskId : 0;
                    continue;
                }
                isOtherSaid = true;
                const std::string what =
                    node.type == "QuestGiveToNode" ? "offers the give choice of" : "asks the server to complete";
                if (current != row.id) {
                    const std::string then =
                        current == 0 ? "the quest is finished"
                                     : fmt::format("the quest's task is {} {}", TypeNameOf<questTaskType>(), current);
                    Fail(node.at, fmt::format("this conversation {} {} {} after it has completed {} {} at {}, when {}, "
                                              "which the server refuses, so the character loses its thread; leave "
                                              "this node out, or name the task that is then the quest's",
                                              what, TypeNameOf<questTaskType>(), other->second->Id(),
                                              TypeNameOf<questTaskType>(), lastDone, lastDoneAt.Where(), then));
                    continue;
                }
                Fail(node.at, fmt::format("this conversation is offered while {} is the quest's task{}, but it {} {} "
                                          "{}, which the server refuses then, so the character loses its thread for "
                                          "ever; name {} here",
                                          named, Written(conversation), what, TypeNameOf<questTaskType>(),
                                          other->second->Id(), taskName));
            }
        }
        if (!isCompleted && !isOtherSaid && !task.Conversations().empty()) {
            Fail(OriginOf(task.Conversations().front()),
                 fmt::format("{} is done in a conversation, but none of those that this task offers completes it, so "
                             "the character thanks the player and the quest stays open; end one of them with a "
                             "CompleteQuestTaskConversationNode whose InQuestTask is {}",
                             named, taskName));
        }
        if (!isGive) return;
        const auto& give = row.taskGiveResourceToNpc;
        const QuestTaskBalancingAsset::InternalState& state = task.State();
        if (state.RequiredResourceId == give.resourceId && state.RequiredAmount == give.amount) return;
        const Origin at = state.RequiredResourceId != give.resourceId ? OriginOf(state.RequiredResourceId)
                                                                      : OriginOf(state.RequiredAmount);
        Fail(at.file ? at : OriginOf(state),
             fmt::format("the give choice of this task opens when the player holds {} of {} {}, but {} asks the player "
                         "to give {} of {} {}, so the choice stays grey or the server refuses it while the journal "
                         "shows the task done; write RequiredResourceId: {} and RequiredAmount: {} under "
                         "_internalState",
                         state.RequiredAmount, TypeNameOf<resourceType>(), state.RequiredResourceId, named, give.amount,
                         TypeNameOf<resourceType>(), give.resourceId, give.resourceId, give.amount));
    }

    std::string NameOf(const QuestTaskBalancingAsset& task) const {
        for (const auto& [name, each] : _taskNames) {
            if (each.Get() == &task) return name;
        }
        return "this task";
    }

    Ref<BalancingDataContainer> _tables;
    std::vector<Ref<QuestTaskBalancingAsset>> _tasks;
    std::map<std::string, Ref<QuestTaskBalancingAsset>> _taskNames;
    std::map<std::string, const PackedAsset*, LessIgnoringCase> _assetByGuid;
    std::vector<std::string> _faults;
};

}  // namespace

void AddQuestChecks(AssetKinds& kinds) {
    kinds.checks.push_back([](BakeContext& context) { QuestCheck(context).Run(); });
}

}  // namespace Pack
