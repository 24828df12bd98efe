#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <set>

#include "content/api/BalancingDataContainer.h"
#include "content/api/QuestTaskBalancingAsset.h"
#include "engine/core/Origins.h"
#include "engine/core/Strings.h"
#include "pack/game/ConversationWays.h"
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
    /// Whether some way through the conversation plays it.
    bool isReached = true;
};

constexpr const char* kTaskNodeTypes[] = {"CompleteQuestTaskConversationNode", "QuestGiveToNode"};

/// Checks of the quests against the conversations that play them, as the server completes their tasks.
class QuestCheck {
public:
    explicit QuestCheck(BakeContext& context) : _ways(context) {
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
        CheckReached();
        for (const Ref<QuestTaskBalancingAsset>& task : _tasks) {
            const Ref<questTaskType> row = _tables->GetBalancingDataWithId<questTaskType>(task->Id());
            if (!row) continue;
            CheckOffererShown(*task, *row);
            CheckConversationsComplete(*task, *row);
        }
        CheckUnofferedConversations();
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
            for (const char* type : kTaskNodeTypes) {
                const Data* node = data.Find(type);
                const Data* task = node && node->IsMap() ? node->Find("InQuestTask") : nullptr;
                if (task && task->IsScalar())
                    found.push_back({type, task->Scalar(), task->origin, !_unreached.count(task->origin.Where())});
            }
        } else if (data.IsScalar() && !data.Scalar().empty()) {
            const PackedAsset* inner = Named(data.Scalar());
            if (inner && inner->type == "ConversationTree" && seen.insert(inner).second)
                FindTaskNodes(inner->data, found, seen);
        }
        for (const Data& child : data.Children()) FindTaskNodes(child, found, seen);
    }

    /// A character that the task hides is placed nowhere while it is the quest's task, so nobody can open the
    /// conversations that it offers then.
    void CheckOffererShown(const QuestTaskBalancingAsset& task, const questTaskType& row) {
        for (const auto& location : task.CharacterLocations()) {
            if (!location.ShouldHideCharacter) continue;
            for (const auto& conversation : task.Conversations()) {
                if (conversation.CharacterId != location.CharacterId) continue;
                const PackedAsset* asset = Named(conversation.ConversationGuid);
                Fail(OriginOf(location),
                     fmt::format("this hides characterType {} while {} {}{} is the quest's task, but that character "
                                 "offers the task's conversation {}{} then, which nobody can open, so the quest waits "
                                 "for ever; take ShouldHideCharacter out, or have another character offer it",
                                 location.CharacterId, TypeNameOf<questTaskType>(), row.id, Written(row),
                                 asset ? asset->name : conversation.ConversationGuid, Written(conversation)));
                break;
            }
        }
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
                if (!node.isReached) {
                    isOtherSaid = true;
                    continue;
                }
                const auto other = _taskNames.find(node.taskName);
                if (other == _taskNames.end() || other->second->Id() == current) {
                    if (node.type == "QuestGiveToNode" && other != _taskNames.end()) {
                        CheckGivesSomething(node, current);
                        isOtherSaid |= _said.count(node.at.Where()) > 0;
                    }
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
                _said.insert(node.at.Where());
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
            // The fix goes in one of them, so each is named.
            std::vector<std::string> offered;
            for (const auto& conversation : task.Conversations()) {
                const PackedAsset* asset = Named(conversation.ConversationGuid);
                if (asset && std::ranges::count(offered, asset->name) == 0) offered.push_back(asset->name);
            }
            Fail(OriginOf(task.Conversations().front()),
                 fmt::format("{} is done in a conversation, but none of those that this task offers{} completes it, "
                             "so the character thanks the player and the quest stays open; end one of them with a "
                             "CompleteQuestTaskConversationNode whose InQuestTask is {}",
                             named, offered.empty() ? "" : " (" + Join(offered, ", ") + ")", taskName));
        }
        if (!isGive) return;
        const auto& give = row.taskGiveResourceToNpc;
        const QuestTaskBalancingAsset::InternalState& state = task.State();
        if (state.RequiredResourceId == give.resourceId && state.RequiredAmount == give.amount) return;
        const Origin at = state.RequiredResourceId != give.resourceId ? OriginOf(state.RequiredResourceId)
                                                                      : OriginOf(state.RequiredAmount);
        const std::string opens =
            state.RequiredResourceId == 0
                ? std::string(
                      "the give choice of this task names no resource, as its _internalState has no "
                      "RequiredResourceId")
                : fmt::format("the give choice of this task opens when the player holds {} of {} {}",
                              state.RequiredAmount, TypeNameOf<resourceType>(), state.RequiredResourceId);
        Fail(at.file ? at : OriginOf(state),
             fmt::format("{}, but {} asks the player to give {} of {} {}, so the choice stays grey or the server "
                         "refuses it while the journal shows the task done; write RequiredResourceId: {} and "
                         "RequiredAmount: {} under _internalState",
                         opens, named, give.amount, TypeNameOf<resourceType>(), give.resourceId, give.resourceId,
                         give.amount));
    }

    /// The server looks up what a give choice asks for in its task; a talk task asks for nothing, so the lookup fails
    /// and the conversation with it.
    void CheckGivesSomething(const TaskNode& node, int taskId) {
        const Ref<questTaskType> asked = _tables->GetBalancingDataWithId<questTaskType>(taskId);
        if (!asked || asked->taskGiveResourceToNpc.resourceIdSpecified) return;
        _said.insert(node.at.Where());
        Fail(node.at, fmt::format("this node offers the give choice of {} {}{}, which asks the player to give no "
                                  "resource, so the server finds nothing to take and the conversation fails; use a "
                                  "CompleteQuestTaskConversationNode for a talk task, or make the task a give task "
                                  "with a taskGiveResourceToNpc",
                                  TypeNameOf<questTaskType>(), taskId, Written(*asked)));
    }

    /// A task node that no way through its conversation plays never acts on its task; the Finish named is the first
    /// end that a way comes to before it.
    void CheckReached() {
        for (const PackedAsset* conversation : _ways.Conversations()) {
            const ConversationSteps& steps = _ways.StepsOf(*conversation);
            const std::vector<bool> reached = _ways.Reached(*conversation);
            std::optional<Origin> finish;
            for (std::size_t i = 0; i < steps.steps.size(); ++i) {
                const ConversationSteps::Step& step = steps.steps[i];
                if (step.type == "Finish" || step.type == "ConversationCloseNode") {
                    if (reached[i] && !finish) finish = step.at;
                    continue;
                }
                const bool isTaskNode = std::ranges::find(kTaskNodeTypes, step.type) != std::end(kTaskNodeTypes);
                const Data* task = isTaskNode && step.node->IsMap() ? step.node->Find("InQuestTask") : nullptr;
                if (reached[i] || !task || !task->IsScalar() || !_unreached.insert(task->origin.Where()).second)
                    continue;
                _unreachedNodes.push_back(
                    {{step.type, task->Scalar(), task->origin, false}, finish.value_or(conversation->data.origin)});
            }
        }
        std::sort(_unreachedNodes.begin(), _unreachedNodes.end(), [](const Unreached& a, const Unreached& b) {
            const auto file = [](const Origin& at) { return at.file ? *at.file : std::string(); };
            return std::pair(file(a.node.at), a.node.at.line) < std::pair(file(b.node.at), b.node.at.line);
        });
        for (const Unreached& each : _unreachedNodes) {
            const auto task = _taskNames.find(each.node.taskName);
            if (task == _taskNames.end()) continue;
            const Ref<questTaskType> row = _tables->GetBalancingDataWithId<questTaskType>(task->second->Id());
            Fail(each.node.at,
                 fmt::format(
                     "no way through this conversation reaches this node, as each finishes it before, such "
                     "as at {}, so it never {} {} {}{}; take that Finish out, or let a way go on to this node",
                     each.finish.Where(),
                     each.node.type == "QuestGiveToNode" ? "offers the give choice of" : "asks the server to complete",
                     TypeNameOf<questTaskType>(), task->second->Id(), row ? Written(*row) : ""));
        }
    }

    /// The conversations that a conversation plays within itself, one step down.
    void FindPlayed(const Data& data, std::set<const PackedAsset*>& played) const {
        if (data.IsScalar() && !data.Scalar().empty()) {
            const PackedAsset* inner = Named(data.Scalar());
            if (inner && inner->type == "ConversationTree") played.insert(inner);
        }
        for (const Data& child : data.Children()) FindPlayed(child, played);
    }

    /// A conversation that no task offers, such as the one a character always opens with, and every conversation it
    /// plays within itself, is played whatever the quest's task is: a node there that acts on a task is refused by the
    /// server while another task is the quest's, so the character loses its thread.
    void CheckUnofferedConversations() {
        std::set<const PackedAsset*> offered;
        for (const Ref<QuestTaskBalancingAsset>& task : _tasks) {
            for (const auto& conversation : task->Conversations()) {
                if (const PackedAsset* asset = Named(conversation.ConversationGuid)) offered.insert(asset);
            }
        }
        std::set<const PackedAsset*> played;
        std::vector<const PackedAsset*> conversations;
        for (const auto& [guid, asset] : _assetByGuid) {
            if (asset->type != "ConversationTree") continue;
            conversations.push_back(asset);
            std::set<const PackedAsset*> inner;
            FindPlayed(asset->data, inner);
            inner.erase(asset);
            played.insert(inner.begin(), inner.end());
        }
        std::sort(conversations.begin(), conversations.end(),
                  [](const PackedAsset* a, const PackedAsset* b) { return a->name < b->name; });
        for (const PackedAsset* root : conversations) {
            if (offered.count(root) || played.count(root)) continue;
            std::vector<TaskNode> nodes;
            std::set<const PackedAsset*> seen{root};
            FindTaskNodes(root->data, nodes, seen);
            for (const TaskNode& node : nodes) {
                const auto task = _taskNames.find(node.taskName);
                if (!node.isReached || task == _taskNames.end() || !_said.insert(node.at.Where()).second) continue;
                const Ref<questTaskType> row = _tables->GetBalancingDataWithId<questTaskType>(task->second->Id());
                const std::string named =
                    fmt::format("{} {}{}", TypeNameOf<questTaskType>(), task->second->Id(), row ? Written(*row) : "");
                const std::string what =
                    node.type == "QuestGiveToNode" ? "offers the give choice of" : "asks the server to complete";
                const PackedAsset* target = nullptr;
                for (const auto& conversation : task->second->Conversations()) {
                    if ((target = Named(conversation.ConversationGuid))) break;
                }
                // Where the offered conversation has the node already, moving it there would play it twice. A file
                // saved beside that conversation under a longer name, such as "bell copy", is likely a stray copy.
                std::vector<TaskNode> there;
                std::set<const PackedAsset*> seenThere{target};
                if (target) FindTaskNodes(target->data, there, seenThere);
                const auto isOfFile = [](const TaskNode& each, const PackedAsset& conversation) {
                    return each.at.file && conversation.data.origin.file &&
                           *each.at.file == *conversation.data.origin.file;
                };
                // A node that the offered conversation has only in one that it plays within it is not its own.
                const bool isThere = std::ranges::any_of(there, [&](const TaskNode& each) {
                    return each.type == node.type && each.taskName == node.taskName && isOfFile(each, *target);
                });
                const bool isCopy = isThere && root->name.starts_with(target->name) && isOfFile(node, *root);
                const std::string advice =
                    isCopy ? fmt::format(
                                 "the file looks like a copy of {}, which has this node already; remove "
                                 "the file {}",
                                 target->name, *node.at.file)
                    : isThere ? fmt::format("{} has this node already, so remove it here", target->name)
                    : target  ? fmt::format("move this node to {}, which {} offers", target->name, task->first)
                              : fmt::format("move this node to a conversation that {} offers", task->first);
                Fail(node.at, fmt::format("this node {} {}, but it plays within {}, which no task offers, so it "
                                          "plays whatever the quest's task is, and the server refuses it while that "
                                          "is another, so the character loses its thread for ever; {}",
                                          what, named, root->name, advice));
            }
        }
    }

    std::string NameOf(const QuestTaskBalancingAsset& task) const {
        for (const auto& [name, each] : _taskNames) {
            if (each.Get() == &task) return name;
        }
        return "this task";
    }

    ConversationWays _ways;
    Ref<BalancingDataContainer> _tables;
    std::vector<Ref<QuestTaskBalancingAsset>> _tasks;
    std::map<std::string, Ref<QuestTaskBalancingAsset>> _taskNames;
    std::map<std::string, const PackedAsset*, LessIgnoringCase> _assetByGuid;
    std::vector<std::string> _faults;
    /// Where the nodes are that acting on a task have been refused already.
    std::set<std::string> _said;
    /// The task nodes that no way through their conversation plays, and the Finish before each.
    struct Unreached {
        TaskNode node;
        Origin finish;
    };
    std::set<std::string> _unreached;
    std::vector<Unreached> _unreachedNodes;
};

}  // namespace

void AddQuestChecks(AssetKinds& kinds) {
    kinds.checks.push_back([](BakeContext& context) { QuestCheck(context).Run(); });
}

}  // namespace Pack
