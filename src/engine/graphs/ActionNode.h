#pragma once

#include "engine/core/Callback.h"
#include "engine/core/RunTicket.h"
#include "engine/core/Task.h"
#include "engine/graphs/GraphNode.h"

namespace Engine {

/// A node that runs until it is ended. It overrides `OnExecute` and calls `EndAction` then or later, or it overrides
/// `OnExecuteAsync`. Its `Describe` lists only its own parameters.
///
///     class SetScaleNode : public ActionNodeOn<SceneObject> {
///     public:
///         static void Describe(Type<SetScaleNode>& type) { type.Field("InScale", &SetScaleNode::InScale); }
///
///         Parameter<Vector3> InScale;
///
///     private:
///         void OnExecute() override {
///             Agent()->SetLocalScale(InScale.Get());
///             EndAction(true);
///         }
///     };
class ActionNode : public TreeNode {
public:
    bool IsRunning() const { return _status == Status::Running; }

protected:
    virtual void OnExecute();
    /// Its result ends the run that started it, and an exception is logged and fails that run. It goes on when the
    /// graph interrupts the action; see `CurrentRun` for an effect that must not happen then.
    virtual Task<bool> OnExecuteAsync();
    /// Each tick while it runs, the first included.
    virtual void OnUpdate() {}
    /// At every end and interruption, when it already counts as not running.
    virtual void OnStop() {}

    /// Does nothing when the action is not running.
    void EndAction(bool success);
    /// Ends this very run with success, and never a later one.
    Callback<> EndCallback();

    /// Take it before an await, and ask `IsRunning(run)` after.
    RunTicket CurrentRun() const { return _runs.Current(); }
    bool IsRunning(RunTicket run) const { return IsRunning() && _runs.IsCurrent(run); }
    /// Seconds of frame time since this run began.
    float ElapsedTime() const;

private:
    Status Execute() final;
    void OnReset() final;
    void Leave(Status status);
    Task<> RunAsync();

    Status _status = Status::Resting;
    RunCounter _runs;
    double _startTime = 0;
};

template <class T>
using ActionNodeOn = NodeOn<T, ActionNode>;

}  // namespace Engine
