#pragma once

#include "dialogue/conversations/ConversationStatement.h"
#include "engine/graphs/DialogueNode.h"

namespace VEK::Pelora {

/// Has the node's actor say the statement's text as it stands.
class SayTextNode : public DialogueNode {
public:
    static void Describe(Type<SayTextNode>& type) {
        type.Field("_statement", &SayTextNode::_statement).Shorthand("_statement");
    }

protected:
    ConversationStatement _statement;

private:
    virtual std::shared_ptr<ConversationStatement> Line() const { return _statement.Copy(); }

    Status OnExecute() override {
        Global<DialogueNotices>().subtitlesRequested.Raise({Actor(), Line(), {this, [this] { Continue(); }}});
        return Status::Running;
    }
};

/// The same with the text of the statement's key.
class SayNode : public SayTextNode {
    std::shared_ptr<ConversationStatement> Line() const override { return _statement.Localized(); }
};

}  // namespace VEK::Pelora
