/*
 * Ends the action along with its tween: by callback on completion, as a failure when the tween is
 * found inactive, while stopping the action kills a tween that is still active.
 */
#include "engine/graphs/TweenActionNode.h"

namespace Engine {

void TweenActionNode::Play(Tween tween) {
    tween.SetDelay(delay.Get()).SetEase(ease).SetLoops(loops.Get(), loopType.Get());
    if (!waitsForTween) return EndAction(true);
    _tween = tween.OnComplete(EndCallback());
}

void TweenActionNode::OnUpdate() {
    if (!_tween.IsActive()) EndAction(false);  // its target was destroyed
}

void TweenActionNode::OnStop() {
    if (_tween.IsActive()) std::exchange(_tween, {}).Kill(completeOnKill.Get());
}

}  // namespace Engine
