/*
 * Supplies the nodes that have a line spoken or let the player pick one. None of them shows
 * anything itself: they raise a subtitle or choice notice with a callback, stay active, and go on
 * when whoever handles the notice calls back. Without a handler that answers, the graph waits.
 */
#include "dialogue/conversations/ConversationTypes.h"
#include "dialogue/nodes/SayNode.h"
#include "engine/core/Log.h"
#include "engine/graphs/ActionNode.h"
#include "engine/graphs/ConditionNode.h"

namespace VEK::Pelora {
namespace {

/// `SayTextNode` for any graph: its agent speaks.
class SayTextActionTask : public ActionNodeOn<DialogueActor> {
public:
    static void Describe(Type<SayTextActionTask>& type) { type.Field("_statement", &SayTextActionTask::_statement); }
    std::string Info() const override { return ConversationUtils::StatementInfo(_statement); }

    ConversationStatement _statement;

private:
    void OnExecute() override { Global<DialogueNotices>().subtitlesRequested.Raise({Agent(), Line(), EndCallback()}); }

    // The one point in which the spoken tasks differ: here the statement goes out as written,
    // while SayActionTask sends its localized form. The notice gets a statement apart from the
    // node's own.
    virtual std::shared_ptr<ConversationStatement> Line() const { return _statement.Copy(); }
};

class SayActionTask : public SayTextActionTask {
    std::shared_ptr<ConversationStatement> Line() const override { return _statement.Localized(); }
};

struct Choice {
    static void Describe(Type<Choice>& type) {
        type.Field("statement", &Choice::statement).Field("condition", &Choice::condition).Shorthand("statement");
    }

    bool IsOffered() const {
        if (!condition) return true;
        const bool holds = condition->Check();
        // Resets the condition after each check, so the next time the choice is weighed it starts
        // afresh.
        condition->Reset();
        return holds;
    }

    ConversationStatement statement;
    Owned<ConditionNode> condition;
};

/// Continues with the output that has the number of the choice, also when earlier ones were not offered.
class ConversationMultipleChoiceNode : public DialogueNode {
public:
    static void Describe(Type<ConversationMultipleChoiceNode>& type) {
        type.Field("availableTime", &ConversationMultipleChoiceNode::availableTime)
            .Field("saySelection", &ConversationMultipleChoiceNode::saySelection)
            .Field("availableChoices", &ConversationMultipleChoiceNode::availableChoices);
    }

    float availableTime = 0;
    bool saySelection = false;
    std::vector<Choice> availableChoices;

private:
    Status OnExecute() override {
        if (OutputCount() == 0) return Error("There are no connections to the Multiple Choice Node!");
        ChoiceRequest request{.actor = Actor(),
                              .availableTime = availableTime,
                              .onSelect = {this, &ConversationMultipleChoiceNode::OnSelected}};
        for (int i = 0; i < std::ssize(availableChoices); ++i) {
            // The original index travels with the option. With three choices of which the second
            // is not offered, the list holds indices 0 and 2, and picking its last entry continues
            // with output 2.
            if (availableChoices[i].IsOffered()) request.options.push_back({availableChoices[i].statement.Copy(), i});
        }
        // Raising a request with nothing to pick would leave the node Running with no way on, so
        // it fails here.
        if (request.options.empty()) {
            LogInfo("Multiple Choice Node has no available options. Conversation Ends");
            return Status::Failure;
        }
        Global<DialogueNotices>().choiceRequested.Raise(request);
        return Status::Running;
    }

    // One output per choice, offered or not, which keeps choice numbers and output numbers equal.
    int RequiredOutputCount() const override { return static_cast<int>(availableChoices.size()); }

    void OnSelected(int index) {
        if (!saySelection || !IsCurrent()) return Continue(index);
        // With saySelection the chosen line is spoken first, and the tree moves on when the
        // subtitle callback fires. The index is captured because the output must still be known by
        // then.
        Global<DialogueNotices>().subtitlesRequested.Raise(
            {Actor(), availableChoices.at(index).statement.Localized(), {this, [this, index] { Continue(index); }}});
    }
};

}  // namespace

void RegisterLineNodes(TypeRegistry& types) {
    // SayNode and SayTextNode come from the included header and are registered along with the
    // local types.
    types.Add<SayTextActionTask, SayActionTask, ConversationMultipleChoiceNode, SayNode, SayTextNode>();
}

}  // namespace VEK::Pelora
