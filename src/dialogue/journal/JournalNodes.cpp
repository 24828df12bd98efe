/*
 * Provides graph nodes that open a journal view and unpack quest HUD messages for other nodes. A
 * message node gives out a list of statuses, and the status node takes one of these apart. Each
 * node finishes within OnExecute, reporting success or failure through EndAction.
 */
#include "app/api/Toolbox.h"
#include "dialogue/journal/AJournalView.h"
#include "dialogue/journal/IJournalService.h"
#include "dialogue/journal/JournalTypes.h"
#include "dialogue/journal/QuestHudMessages.h"
#include "engine/core/TypeRegistry.h"
#include "engine/graphs/ActionNode.h"

namespace VEK::Pelora {
namespace {

// Does not wait for the journal: ShowJournalDialog returns at once, so the graph goes on while the
// dialog may still be loading.
class OpenJournalViewNode : public ActionNode {
public:
    static void Describe(Type<OpenJournalViewNode>& type) { type.Field("InView", &OpenJournalViewNode::InView); }

    Parameter<Ref<JournalViewRef>> InView;

private:
    void OnExecute() override {
        Toolbox::Get<IJournalService>()->ShowJournalDialog({.JournalViewGuid = InView->ViewGUID()});
        EndAction(true);
    }
};

// Splits a quest message into its title, statuses and quest id, so that a graph can use them one
// by one.
class GetQuestHudMessageValuesNode : public ActionNode {
public:
    static void Describe(Type<GetQuestHudMessageValuesNode>& type) {
        type.Field("InQuestHudMessage", &GetQuestHudMessageValuesNode::InQuestHudMessage)
            .Field("OutTitle", &GetQuestHudMessageValuesNode::OutTitle)
            .Field("OutStatuses", &GetQuestHudMessageValuesNode::OutStatuses)
            .Field("OutQuestId", &GetQuestHudMessageValuesNode::OutQuestId);
    }

    Parameter<Owned<QuestHudMessage>> InQuestHudMessage;
    Output<std::string> OutTitle;
    Output<std::vector<Owned<QuestHudMessageStatus>>> OutStatuses;
    Output<int> OutQuestId;

private:
    void OnExecute() override {
        const Owned<QuestHudMessage> message = InQuestHudMessage.Get();
        // A missing message ends the node as failed before an output is set, so the outputs must
        // not be read on that path.
        if (!message) return EndAction(false);
        OutTitle.Set(message->Title);
        // Passes the statuses on as they are, in the message's order; a graph that wants their
        // texts goes through them with GetQuestHudMessageStatusValuesNode.
        OutStatuses.Set(message->Statuses);
        OutQuestId.Set(message->QuestId);
        EndAction(true);
    }
};

// The counterpart for a single status. Progress is handed on as text, ready for display, while
// OutComplete tells whether the task is done.
class GetQuestHudMessageStatusValuesNode : public ActionNode {
public:
    static void Describe(Type<GetQuestHudMessageStatusValuesNode>& type) {
        type.Field("InQuestHudMessageStatus", &GetQuestHudMessageStatusValuesNode::InQuestHudMessageStatus)
            .Field("OutText", &GetQuestHudMessageStatusValuesNode::OutText)
            .Field("OutProgress", &GetQuestHudMessageStatusValuesNode::OutProgress)
            .Field("OutComplete", &GetQuestHudMessageStatusValuesNode::OutComplete)
            .Field("OutTaskId", &GetQuestHudMessageStatusValuesNode::OutTaskId);
    }

    Parameter<Owned<QuestHudMessageStatus>> InQuestHudMessageStatus;
    Output<std::string> OutText;
    Output<std::string> OutProgress;
    Output<bool> OutComplete;
    Output<int> OutTaskId;

private:
    void OnExecute() override {
        const Owned<QuestHudMessageStatus> status = InQuestHudMessageStatus.Get();
        // Fails like the message node, with no output set.
        if (!status) return EndAction(false);
        OutText.Set(status->Text);
        OutProgress.Set(status->Progress);
        OutComplete.Set(status->Complete);
        OutTaskId.Set(status->TaskId);
        EndAction(true);
    }
};

}  // namespace

// The node classes are local to this file, so a new one must be listed here for the registry to
// know it.
void RegisterJournalNodes(TypeRegistry& types) {
    types.Add<OpenJournalViewNode, GetQuestHudMessageValuesNode, GetQuestHudMessageStatusValuesNode>();
}

}  // namespace VEK::Pelora
