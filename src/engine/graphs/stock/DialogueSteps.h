#pragma once

#include "engine/graphs/ConditionNode.h"
#include "engine/graphs/DialogueNode.h"

/// The dialogue nodes that content gets without naming their class.
namespace Engine::Stock {

/// Any action or composite. Success continues with output 0; failure with output 1 if there is one, else it stops the
/// tree.
class DialogueAction : public DialogueNode {
public:
    static void Describe(Type<DialogueAction>& type) { type.Field("action", &DialogueAction::action); }

    Owned<TreeNode> action;

private:
    Status OnExecute() override {
        OnUpdate();
        return Status::Running;
    }

    void OnUpdate() override {
        const Status status = action->Tick();
        if (status == Status::Running) return;
        action->Reset();
        if (status != Status::Failure) return Continue(0);
        return OutputCount() > 1 ? Continue(1) : StopTree(false);
    }

    void OnTreeStopped() override { action->Reset(); }
};

/// `If`, or a bare condition. True continues with output 0 and false with output 1.
class DialogueCondition : public DialogueNode {
public:
    static void Describe(Type<DialogueCondition>& type) { type.Field("condition", &DialogueCondition::condition); }

    Owned<ConditionNode> condition;

private:
    Status OnExecute() override {
        const bool holds = condition->Check();
        condition->Reset();
        Continue(holds ? 0 : 1);
        return Status::Running;
    }
};

/// `GoTo`: its one output is the labelled node.
class DialogueJump : public DialogueNode {
    Status OnExecute() override { return Status::Success; }
};

}  // namespace Engine::Stock
