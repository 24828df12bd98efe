/*
 * Components that start graphs on a button click, on enabling and disabling, or on request before
 * recycling. The first two start a graph and forget it; the last lets its caller await the end of
 * the run.
 */
#include "presentation/api/GraphRunners.h"
#include "engine/graphs/GraphOwner.h"
#include "engine/ui/Button.h"

namespace VEK::Pelora {

void MonoRunGraphOnClick::Describe(Type<MonoRunGraphOnClick>& type) {
    type.Field("_button", &MonoRunGraphOnClick::_button)
        .Field("_onClickGraphOwner", &MonoRunGraphOnClick::_onClickGraphOwner)
        .Property("OnClickGraphOwner", &MonoRunGraphOnClick::OnClickGraphOwner,
                  &MonoRunGraphOnClick::SetOnClickGraphOwner);
}

void MonoRunGraphOnClick::OnEnabled() {
    _button->clicked.Add({this, &MonoRunGraphOnClick::OnClicked});
}

void MonoRunGraphOnClick::OnDisabled() {
    if (_button) _button->clicked.Remove({this, &MonoRunGraphOnClick::OnClicked});
}

void MonoRunGraphOnClick::OnClicked() {
    // Clicks during a run are ignored, so a run is not restarted halfway.
    if (_onClickGraphOwner && !_onClickGraphOwner->IsRunning()) _onClickGraphOwner->RestartBehaviour();
}

void RunGraphOnEnableDisable::Describe(Type<RunGraphOnEnableDisable>& type) {
    type.Field("_onEnableGraphOwner", &RunGraphOnEnableDisable::_onEnableGraphOwner)
        .Field("_onDisableGraphOwner", &RunGraphOnEnableDisable::_onDisableGraphOwner);
}

void RunGraphOnEnableDisable::OnEnabled() {
    if (_onEnableGraphOwner) _onEnableGraphOwner->RestartBehaviour();
}

void RunGraphOnEnableDisable::OnDisabled() {
    if (_onDisableGraphOwner) _onDisableGraphOwner->RestartBehaviour();
}

void RunGraphBeforeNodeGraphRecycle::Describe(Type<RunGraphBeforeNodeGraphRecycle>& type) {
    type.Field("_graphOwner", &RunGraphBeforeNodeGraphRecycle::_graphOwner).Shorthand("_graphOwner");
}

// Completes when the graph succeeds and is cancelled when it fails, when a newer call replaces it
// or when the component is destroyed. Without a graph it returns at once.
Task<> RunGraphBeforeNodeGraphRecycle::RunGraphAsync() {
    if (!_graphOwner) co_return;
    _graphOwner->StopBehaviour(false);
    const CompletionSource<> completion;
    if (const auto earlier = std::exchange(_taskCompletionSource, completion)) earlier->SetCancelled();
    // The callback holds its own completion, so one that arrives late from an earlier run cannot
    // settle the newer run.
    _graphOwner->StartBehaviour(
        [completion](bool success) { success ? completion.SetResult() : completion.SetCancelled(); });
    co_await completion.GetTask();
}

void RunGraphBeforeNodeGraphRecycle::OnDestroyed() {
    // Otherwise a caller could wait forever for a graph that no longer reports its end.
    if (_taskCompletionSource) _taskCompletionSource->SetCancelled();
}

}  // namespace VEK::Pelora
