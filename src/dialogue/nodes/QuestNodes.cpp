/*
 * Supplies graph nodes that turn quest and task ids into assets and back, list a quest's tasks,
 * find the behaviour tree for a task, and test whether a quest or task is active. The action nodes
 * read their parameters, write an output and end within the same OnExecute call; the condition
 * nodes answer from OnCheck. Lookups by id go to the quest service, while the rest read straight
 * from the asset or provider that the graph passes in. The nodes only read quest progress and do
 * not change it. RegisterQuestNodes hands the types to the registry.
 */
#include "app/api/Toolbox.h"
#include "content/api/QuestBalancingAsset.h"
#include "content/api/QuestTaskBalancingAsset.h"
#include "dialogue/api/IQuestService.h"
#include "dialogue/conversations/ConversationTypes.h"
#include "engine/graphs/ActionNode.h"
#include "engine/graphs/BehaviourTree.h"
#include "engine/graphs/ConditionNode.h"

namespace VEK::Pelora {
namespace {

using Balancing::QuestBalancingAsset;
using Balancing::QuestTaskBalancingAsset;

// Fetched on each call, so no node keeps a reference to the service between runs.
Ref<IQuestService> Quests() {
    return Toolbox::Get<IQuestService>();
}

/// Writes what was found, also when that is nothing.
template <class T>
bool SetAndTest(Output<Ref<T>>& output, const Ref<T>& found) {
    // Setting comes before the test, so a failed search replaces what an earlier run left in the
    // output with null. A later node then cannot mistake the old asset for the new result.
    output.Set(found);
    return found != nullptr;
}

/// Says which behaviour tree runs for which quest task.
class MonoQuestTaskRunnerProvider : public Component {
public:
    // One row of the table. The strings in Describe are literals and do not follow when a member
    // is renamed.
    struct QuestTaskToTree {
        static void Describe(Type<QuestTaskToTree>& type) {
            type.Field("QuestTask", &QuestTaskToTree::QuestTask).Field("TreeOwner", &QuestTaskToTree::TreeOwner);
        }

        Ref<QuestTaskBalancingAsset> QuestTask;
        Ref<BehaviourTreeOwner> TreeOwner;
    };

    static void Describe(Type<MonoQuestTaskRunnerProvider>& type) {
        type.Field("_questTaskToTrees", &MonoQuestTaskRunnerProvider::_questTaskToTrees).Shorthand("_questTaskToTrees");
    }

    // Searches in list order and stops at the first match, so a second entry for the same task is
    // not reached. A task that is not listed and an entry without a tree both give null, which the
    // node that calls this reports as failure.
    Ref<BehaviourTreeOwner> GetTreeForTask(const Ref<QuestTaskBalancingAsset>& task) const {
        for (const QuestTaskToTree& entry : _questTaskToTrees) {
            if (entry.QuestTask == task) return entry.TreeOwner;
        }
        return nullptr;
    }

private:
    std::vector<QuestTaskToTree> _questTaskToTrees;
};

class QuestIdToBalancingAssetNode : public ActionNode {
public:
    static void Describe(Type<QuestIdToBalancingAssetNode>& type) {
        type.Field("InQuestId", &QuestIdToBalancingAssetNode::InQuestId)
            .Field("OutQuestBalancingAsset", &QuestIdToBalancingAssetNode::OutQuestBalancingAsset);
    }
    std::string Info() const override { return fmt::format("{} = FindQuest({})", OutQuestBalancingAsset, InQuestId); }

    Parameter<int> InQuestId;
    Output<Ref<QuestBalancingAsset>> OutQuestBalancingAsset;

private:
    // Goes by content and not by progress: the asset of a quest that is not open is found too. To
    // learn whether the quest is open, a graph needs IsQuestActiveNode.
    void OnExecute() override {
        EndAction(SetAndTest(OutQuestBalancingAsset, Quests()->GetQuestInfo(InQuestId.Get()).BalancingAsset));
    }
};

class QuestTaskIdToBalancingAssetNode : public ActionNode {
public:
    static void Describe(Type<QuestTaskIdToBalancingAssetNode>& type) {
        type.Field("InQuestTaskId", &QuestTaskIdToBalancingAssetNode::InQuestTaskId)
            .Field("OutQuestTaskBalancingAsset", &QuestTaskIdToBalancingAssetNode::OutQuestTaskBalancingAsset);
    }
    std::string Info() const override {
        return fmt::format("{} = FindQuestTask({})", OutQuestTaskBalancingAsset, InQuestTaskId);
    }

    Parameter<int> InQuestTaskId;
    Output<Ref<QuestTaskBalancingAsset>> OutQuestTaskBalancingAsset;

private:
    // Works for a task that is not the current one of its quest as well, since the info is built
    // from the task's record.
    void OnExecute() override {
        EndAction(
            SetAndTest(OutQuestTaskBalancingAsset, Quests()->GetQuestTaskInfo(InQuestTaskId.Get()).BalancingAsset));
    }
};

class QuestBalancingAssetToIdNode : public ActionNode {
public:
    static void Describe(Type<QuestBalancingAssetToIdNode>& type) {
        type.Field("InQuestBalancingAsset", &QuestBalancingAssetToIdNode::InQuestBalancingAsset)
            .Field("OutQuestId", &QuestBalancingAssetToIdNode::OutQuestId);
    }
    std::string Info() const override { return fmt::format("{} = {}.Id", OutQuestId, InQuestBalancingAsset); }

    Parameter<Ref<QuestBalancingAsset>> InQuestBalancingAsset;
    Output<int> OutQuestId;

private:
    // The parameter must hold an asset, because its id is read directly. The service is not asked,
    // and the action has no failing outcome of its own.
    void OnExecute() override {
        OutQuestId.Set(InQuestBalancingAsset->Id());
        EndAction(true);
    }
};

class QuestTaskBalancingAssetToIdNode : public ActionNode {
public:
    static void Describe(Type<QuestTaskBalancingAssetToIdNode>& type) {
        type.Field("InQuestTaskBalancingAsset", &QuestTaskBalancingAssetToIdNode::InQuestTaskBalancingAsset)
            .Field("OutQuestTaskId", &QuestTaskBalancingAssetToIdNode::OutQuestTaskId);
    }
    std::string Info() const override { return fmt::format("{} = {}.Id", OutQuestTaskId, InQuestTaskBalancingAsset); }

    Parameter<Ref<QuestTaskBalancingAsset>> InQuestTaskBalancingAsset;
    Output<int> OutQuestTaskId;

private:
    // As with quests, the task asset must be set, and the action ends in success once the id is
    // written.
    void OnExecute() override {
        OutQuestTaskId.Set(InQuestTaskBalancingAsset->Id());
        EndAction(true);
    }
};

// Finds the one task that an open quest is at. With quest 12 at task 40, the output is the asset
// of task 40 and the action succeeds; once quest 12 has ended, the output is null and the action
// fails. The failure is thus also a way to branch on a quest that is not open.
class GetActiveTaskInQuestNode : public ActionNode {
public:
    static void Describe(Type<GetActiveTaskInQuestNode>& type) {
        type.Field("InQuestId", &GetActiveTaskInQuestNode::InQuestId)
            .Field("OutActiveTask", &GetActiveTaskInQuestNode::OutActiveTask);
    }

    Parameter<int> InQuestId;
    Output<Ref<QuestTaskBalancingAsset>> OutActiveTask;

private:
    void OnExecute() override { EndAction(SetAndTest(OutActiveTask, Quests()->GetActiveTaskInQuest(InQuestId.Get()))); }
};

class GetAllTasksFromQuestNode : public ActionNode {
public:
    static void Describe(Type<GetAllTasksFromQuestNode>& type) {
        type.Field("InQuest", &GetAllTasksFromQuestNode::InQuest)
            .Field("OutQuestTasks", &GetAllTasksFromQuestNode::OutQuestTasks);
    }
    std::string Info() const override { return fmt::format("{} = {}.Tasks", OutQuestTasks, InQuest); }

    Parameter<Ref<QuestBalancingAsset>> InQuest;
    Output<std::vector<Ref<QuestTaskBalancingAsset>>> OutQuestTasks;

private:
    // Lists the tasks the asset names, whatever the player's progress. Unlike the nodes that look
    // up a single asset, this one succeeds for an empty list too, so a graph that needs at least
    // one task has to test the list itself.
    void OnExecute() override {
        OutQuestTasks.Refill(InQuest->Tasks());
        EndAction(true);
    }
};

// Only finds the tree for a task; starting it is left to the graph.
class GetQuestTaskTutorialSpawnNode : public ActionNode {
public:
    static void Describe(Type<GetQuestTaskTutorialSpawnNode>& type) {
        type.Field("InQuestProvider", &GetQuestTaskTutorialSpawnNode::InQuestProvider)
            .Field("InQuestTask", &GetQuestTaskTutorialSpawnNode::InQuestTask)
            .Field("OutBehaviourTreeOwner", &GetQuestTaskTutorialSpawnNode::OutBehaviourTreeOwner);
    }
    std::string Info() const override {
        return fmt::format("{} = {}.Find({})", OutBehaviourTreeOwner, InQuestProvider, InQuestTask);
    }

    Parameter<Ref<MonoQuestTaskRunnerProvider>> InQuestProvider;
    Parameter<Ref<QuestTaskBalancingAsset>> InQuestTask;
    Output<Ref<BehaviourTreeOwner>> OutBehaviourTreeOwner;

private:
    // The provider must be set, as it is called directly. A task without a tree ends the action in
    // failure with a null output, so the graph can skip tasks that have nothing to run.
    void OnExecute() override {
        EndAction(SetAndTest(OutBehaviourTreeOwner, InQuestProvider->GetTreeForTask(InQuestTask.Get())));
    }
};

class IsQuestActiveNode : public ConditionNode {
public:
    static void Describe(Type<IsQuestActiveNode>& type) { type.Field("InQuestId", &IsQuestActiveNode::InQuestId); }
    std::string Info() const override { return fmt::format("is quest {} active", InQuestId); }

    Parameter<int> InQuestId;

private:
    // The service counts a quest as active while it holds a current task for it, so a quest that
    // has ended and one that has not begun both give false.
    bool OnCheck() override { return Quests()->GetQuestInfo(InQuestId.Get()).IsActive; }
};

class IsQuestTaskActiveNode : public ConditionNode {
public:
    static void Describe(Type<IsQuestTaskActiveNode>& type) {
        type.Field("InQuestTaskId", &IsQuestTaskActiveNode::InQuestTaskId);
    }
    std::string Info() const override { return fmt::format("is quest task {} active", InQuestTaskId); }

    Parameter<int> InQuestTaskId;

private:
    // True only for the task its open quest is at now. With a quest at task 41, the check for its
    // earlier task 40 gives false although the quest itself is active.
    bool OnCheck() override { return Quests()->GetQuestTaskInfo(InQuestTaskId.Get()).IsActive; }
};

}  // namespace

// A new node type has to be added to this list as well; its Describe alone does not make it known
// to the registry.
void RegisterQuestNodes(TypeRegistry& types) {
    types.Add<MonoQuestTaskRunnerProvider, QuestIdToBalancingAssetNode, QuestTaskIdToBalancingAssetNode,
              QuestBalancingAssetToIdNode, QuestTaskBalancingAssetToIdNode, GetActiveTaskInQuestNode,
              GetAllTasksFromQuestNode, GetQuestTaskTutorialSpawnNode, IsQuestActiveNode, IsQuestTaskActiveNode>();
}

}  // namespace VEK::Pelora
