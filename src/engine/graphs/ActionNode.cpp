/*
 * Runs an action over many ticks: the first Execute begins a run, later ones update it, and the
 * final status is handed out once before the node rests again. EndAction and an interrupting reset
 * both go through Leave, so OnStop follows either. Callbacks and tasks hold the ticket of their
 * run, so a late one cannot end a newer run.
 */
#include "engine/graphs/ActionNode.h"

#include "engine/core/Clock.h"

namespace Engine {

void ActionNode::OnExecute() {
    RunAsync();
}

Task<bool> ActionNode::OnExecuteAsync() {
    throw std::logic_error("An action must override OnExecute or OnExecuteAsync");
}

void ActionNode::EndAction(bool success) {
    if (IsRunning()) Leave(StatusOf(success));
}

Callback<> ActionNode::EndCallback() {
    return {this, [this, run = CurrentRun()] {
                if (IsRunning(run)) EndAction(true);
            }};
}

float ActionNode::ElapsedTime() const {
    return static_cast<float>(Clock::Time() - _startTime);
}

Status ActionNode::Execute() {
    if (_status == Status::Resting) {
        _status = Status::Running;
        _runs.Begin();
        _startTime = Clock::Time();
        OnExecute();
    }
    if (IsRunning()) OnUpdate();
    return IsRunning() ? Status::Running : std::exchange(_status, Status::Resting);
}

void ActionNode::OnReset() {
    if (IsRunning()) Leave(Status::Resting);
    _status = Status::Resting;
}

void ActionNode::Leave(Status status) {
    const Owned<ActionNode> pin(this);
    // The status changes before OnStop, so an EndAction called from there finds nothing running
    // and does not recurse.
    _status = status;
    try {
        OnStop();
    } catch (...) {
        LogFailure(std::current_exception());
    }
}

Task<> ActionNode::RunAsync() {
    const RunTicket run = CurrentRun();
    bool success = false;
    try {
        success = co_await OnExecuteAsync();
    } catch (const CancelledError&) {
        // Cancelled is not failed: there is nothing to log.
    } catch (...) {
        LogFailure(std::current_exception());
    }
    if (IsRunning(run)) EndAction(success);
}

}  // namespace Engine
