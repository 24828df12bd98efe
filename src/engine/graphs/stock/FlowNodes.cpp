/*
 * Provides the nodes that steer a graph: composites that decide which children run and for how
 * long, and actions that wait, fail or end the graph. A composite's Execute runs once a tick and
 * reports Running until it has a result, so whatever must survive between ticks sits in members.
 * OnReset has to clear those members and reset owned nodes outside the child list, or the next run
 * would start from the state of the last one.
 */
#include "engine/graphs/ActionNode.h"
#include "engine/graphs/CompositeNode.h"
#include "engine/graphs/ConditionNode.h"
#include "engine/graphs/Graph.h"
#include "engine/graphs/stock/Conditions.h"
#include "engine/graphs/stock/StockNodes.h"

namespace Engine::Stock {
namespace {

class Selector : public Sequence {
    Status Execute() override { return RunUntil(Status::Success); }
};

// Hides a failure: a finished sequence counts as success whatever its status, and only Running
// passes through.
class Try : public Sequence {
    Status Execute() override { return Sequence::Execute() == Status::Running ? Status::Running : Status::Success; }
};

/// One round a tick at most, so that a round that never waits cannot hang the frame.
class Repeat : public Sequence {
public:
    static void Describe(Type<Repeat>& type) { type.Base<CompositeNode>().Field("times", &Repeat::_times); }

private:
    // Ticks the sequence once and counts a round when it finishes, failed or not. With two times,
    // the first finished round gives Running and the second gives its own status, so a failure in
    // an earlier round does not end the repetition.
    Status Execute() override {
        // Covers a count of zero or less: it succeeds without running a child.
        if (IsOver()) return Status::Success;
        const Status status = Sequence::Execute();
        if (status == Status::Running) return status;
        ResetChildren();
        // Named with its class because the override below would also set the round count back to
        // zero, and the repetition would never end.
        Sequence::OnReset();
        ++_rounds;
        return IsOver() ? status : Status::Running;
    }

    void OnReset() override {
        Sequence::OnReset();
        _rounds = 0;
    }

    // Without a count it repeats until something interrupts it. The count is read again at each
    // test, not fixed at the start.
    bool IsOver() const { return !_times.IsNone() && _rounds >= _times.Get(); }

    Parameter<int> _times;
    // Wider than the count it is compared with, since a repetition without a count keeps adding to
    // it.
    std::int64_t _rounds = 0;
};

// Ticks its unfinished children in order within the same tick. It succeeds once all have
// succeeded, at once if there are none, and fails with the first failure.
class Parallel : public CompositeNode {
    Status Execute() override {
        // Sizes the flags on the first tick. On later ticks the size is the same and the flags
        // stay as they are.
        _isFinished.resize(Children().size());
        Status result = Status::Success;
        for (std::size_t i = 0; i < Children().size(); ++i) {
            if (_isFinished[i]) continue;
            const Status status = Children()[i]->Tick();
            if (status == Status::Running) {
                result = status;
            } else if (status == Status::Failure) {
                // Interrupts the children that are still running. Those after the failed one are
                // not ticked any more in this tick.
                ResetChildren();
                return status;
            } else {
                // Remembered so that a child that is done does not start over while its siblings
                // still run.
                _isFinished[i] = true;
            }
        }
        return result;
    }

    void OnReset() override { _isFinished.assign(_isFinished.size(), false); }

    std::vector<bool> _isFinished;
};

class If : public TreeNode {
public:
    static void Describe(Type<If>& type) {
        type.Field("condition", &If::_condition)
            .Field("then", &If::_then)
            .Field("else", &If::_else)
            .AfterRead([](If& node) { RequireCondition(node._condition); });
    }

private:
    Status Execute() override {
        // Decided once per run and kept until the reset, so a branch that takes several ticks is
        // not swapped when the condition changes meanwhile.
        if (!_holds) _holds = _condition->Check();
        const Owned<TreeNode>& branch = *_holds ? _then : _else;
        // A branch that content left out counts as success.
        return branch ? branch->Tick() : Status::Success;
    }

    void OnReset() override {
        _holds.reset();
        _condition->Reset();
        if (_then) _then->Reset();
        if (_else) _else->Reset();
    }

    Owned<ConditionNode> _condition;
    Owned<TreeNode> _then;
    Owned<TreeNode> _else;
    std::optional<bool> _holds;
};

/// Runs its children round after round, and interrupts them when the condition no longer holds.
class While : public Sequence {
public:
    static void Describe(Type<While>& type) {
        type.Base<CompositeNode>().Field("condition", &While::_condition).AfterRead([](While& node) {
            RequireCondition(node._condition);
        });
    }

private:
    Status Execute() override {
        const bool holds = _condition->Check();
        // The condition is checked before the children on every tick. When it is false, the round
        // is cut off without another tick; when a round ends, successfully or not, the children
        // are made ready for the next tick.
        if (!holds || Sequence::Execute() != Status::Running) {
            ResetChildren();
            Sequence::OnReset();
        }
        // The result follows the condition alone, so a failed round does not make the loop fail.
        return holds ? Status::Running : Status::Success;
    }

    void OnReset() override {
        Sequence::OnReset();
        _condition->Reset();
    }

    Owned<ConditionNode> _condition;
};

class WaitUntil : public ActionNode {
public:
    static void Describe(Type<WaitUntil>& type) {
        type.Field("condition", &WaitUntil::_condition).Shorthand("condition").AfterRead([](WaitUntil& node) {
            RequireCondition(node._condition);
        });
    }

private:
    void OnExecute() override {}
    void OnUpdate() override {
        if (_condition->Check()) EndAction(true);
    }
    void OnStop() override { _condition->Reset(); }

    Owned<ConditionNode> _condition;
};

/// At least until the next tick.
class Wait : public ActionNode {
public:
    static void Describe(Type<Wait>& type) { type.Field("seconds", &Wait::_seconds).Shorthand("seconds"); }

private:
    void OnExecute() override { _isFirstTick = true; }
    void OnUpdate() override {
        // The exchange clears the flag during the first update, and the time is not looked at
        // then. Even zero seconds therefore last until the second update.
        if (!std::exchange(_isFirstTick, false) && ElapsedTime() >= _seconds.Get()) EndAction(true);
    }

    Parameter<float> _seconds;
    bool _isFirstTick = false;
};

// Does not call EndAction, so it lasts until it is stopped from outside.
class WaitForever : public ActionNode {
    void OnExecute() override {}
};

class Fail : public ActionNode {
    void OnExecute() override { EndAction(false); }
};

class Finish : public ActionNode {
public:
    static void Describe(Type<Finish>& type) { type.Field("success", &Finish::_success).Shorthand("success"); }

private:
    // Stops the whole graph with the given outcome, not just this action.
    void OnExecute() override { GetGraph()->Stop(_success.Get()); }

    Parameter<bool> _success{true};
};

}  // namespace

void RegisterFlowNodes(TypeRegistry& types) {
    types.Add<Sequence, Selector, Try, Repeat, Parallel, If, While, WaitUntil, Wait, WaitForever, Fail, Finish>();
}

}  // namespace Engine::Stock
