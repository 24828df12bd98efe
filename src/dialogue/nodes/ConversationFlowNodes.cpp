/*
 * Lets graphs start, nest and close conversations through the conversation service. A dialogue
 * tree uses SubConversationTree, which turns the outcome of the inner conversation into one of two
 * outputs and passes on stop and pause. Other graphs use the action nodes, which share one base
 * that waits for the end of the conversation and differ in where the guid comes from.
 */
#include "app/api/Toolbox.h"
#include "app/api/ValueAssets.h"
#include "dialogue/api/IConversationService.h"
#include "dialogue/conversations/ConversationTree.h"
#include "dialogue/conversations/ConversationTypes.h"
#include "engine/graphs/ActionNode.h"

namespace VEK::Pelora {
namespace {

/// Runs another conversation on top, and continues with output 0 when that succeeds, else with output 1.
class SubConversationTree : public DialogueNode {
public:
    static void Describe(Type<SubConversationTree>& type) {
        type.Field("_conversation", &SubConversationTree::_conversation);
    }

    std::string _conversation;

private:
    Status OnExecute() override {
        if (_conversation.empty()) return Error("No Sub Conversation Tree assigned!");
        // Not awaited: the node stays Running until StartAsync, or the callback it hands over,
        // calls Continue. Exceptions are therefore caught inside StartAsync.
        StartAsync();
        return Status::Running;
    }

    Task<> StartAsync() {
        try {
            const auto conversations = Toolbox::Get<IConversationService>();
            co_await conversations->StartConversationAsync(_conversation,
                                                           {this, [this](bool success) { Continue(success ? 0 : 1); }});
            // The start takes time, and the node may have been left meanwhile. The tree is
            // remembered only while the node is current, so that a later stop or pause does not
            // reach a conversation that is no longer this node's.
            if (IsCurrent()) _subTree = conversations->GetConversationTree();
        } catch (...) {
            LogFailure(std::current_exception());
            // A conversation that cannot be started counts as one that failed, so the tree takes
            // output 1 and does not hang in Running.
            Continue(1);
        }
    }

    void OnTreeStopped() override {
        if (_subTree) _subTree->Stop(true);
    }

    void OnTreePaused() override {
        if (_subTree) _subTree->Pause();
    }

    Ref<ConversationTree> _subTree;
};

/// Ends every conversation. They all report failure, whatever `finishState` says.
class ConversationCloseNode : public DialogueNode {
public:
    static void Describe(Type<ConversationCloseNode>& type) {
        type.Field("finishState", &ConversationCloseNode::finishState);
    }

    // Decides how this node ends in its own tree; Close is not told of it.
    Status finishState = Status::Success;

private:
    Status OnExecute() override {
        Toolbox::Get<IConversationService>()->Close();
        return finishState;
    }
};

/// Runs for as long as the conversation, and ends as that does.
class AStartConversationNode : public ActionNode {
    Task<bool> OnExecuteAsync() override {
        const CompletionSource<bool> end;
        // This await covers the start alone. The callback reports the end later through its own
        // copy of the completion source, and the second await picks that up. A conversation that
        // ends with false makes the action return false, and a start that throws never reaches the
        // second await.
        co_await Toolbox::Get<IConversationService>()->StartConversationAsync(
            Guid(), [end](bool success) { end.SetResult(success); });
        co_return co_await end.GetTask();
    }

    virtual std::string Guid() const = 0;
};

class StartConversationNode : public AStartConversationNode {
public:
    static void Describe(Type<StartConversationNode>& type) {
        type.Field("InConversationTreeGuid", &StartConversationNode::InConversationTreeGuid);
    }

    std::string InConversationTreeGuid;

private:
    std::string Guid() const override { return InConversationTreeGuid; }
};

class StartConversationByGuidNode : public AStartConversationNode {
public:
    static void Describe(Type<StartConversationByGuidNode>& type) {
        type.Field("InConversationTreeGuid", &StartConversationByGuidNode::InConversationTreeGuid);
    }
    std::string Info() const override { return fmt::format("Start conversation {}", InConversationTreeGuid); }

    Parameter<Ref<ScriptableAssetGuid>> InConversationTreeGuid;

private:
    // The parameter must hold an asset, since it is dereferenced without a check.
    std::string Guid() const override { return InConversationTreeGuid->AssetGUID(); }
};

}  // namespace

void RegisterConversationFlowNodes(TypeRegistry& types) {
    types.Add<SubConversationTree, ConversationCloseNode, StartConversationNode, StartConversationByGuidNode>();
}

}  // namespace VEK::Pelora
