/*
 * Plays one tween: Advance adds up time, LoopsPlayed turns it into a count of loops, and Show
 * turns that into a value, writes it and calls the update callback. The start and end values are
 * fixed at the first Show, or earlier by PlayFromGoal, and hold until Restart clears them.
 * Complete shows the final value before the completion callback runs.
 */
#include "engine/tweens/TweenPlayback.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/quaternion_common.hpp>

namespace Engine {
namespace {

/// Unclamped, since eases overshoot and incremental loops go on past the end.
Vector4 Blend(TweenChannel::Kind kind, Vector4 start, Vector4 end, float amount) {
    // Returns the end exactly, without rounding from the sum or the slerp.
    if (amount == 1) return end;
    if (kind != TweenChannel::Kind::Rotation) return start + (end - start) * amount;
    return TweenNumbers(
        glm::normalize(glm::slerp(FromTweenNumbers<Quaternion>(start), FromTweenNumbers<Quaternion>(end), amount)));
}

}  // namespace

TweenPlayback::TweenPlayback(Ref<Object> target, TweenChannel channel, Vector4 goal)
    : _target(std::move(target)), _channel(std::move(channel)), _goal(goal) {}

void TweenPlayback::Advance(float deltaTime) {
    if (!_target) return MarkDestroyed();
    if (settings.paused || _done) return;
    _elapsed += deltaTime;
    if (_elapsed < settings.delay) return;
    if (settings.loops > 0 && LoopsPlayed() >= settings.loops) return Complete();
    Show(LoopsPlayed());
}

void TweenPlayback::PlayFromGoal() {
    if (!_target) return;
    const Span forward = SpanToGoal();
    // With the span already set, Show does not read the target again: an alpha of 1 with a goal of
    // 0 jumps to 0 and plays back to 1.
    _span = Span{forward.end, forward.start};
    _channel.write(_span->start);
}

void TweenPlayback::Restart() {
    _span.reset();
    _elapsed = 0;
    _done = false;
    settings.paused = false;
}

void TweenPlayback::Kill(bool complete) {
    // Marked before completing, so that Complete can tell this kill from one made by the update
    // callback.
    MarkDestroyed();
    if (complete && !_done && _target && settings.loops > 0) Complete();
}

float TweenPlayback::ElapsedFraction() const {
    if (_done) return 1;
    if (_elapsed < settings.delay) return 0;
    return Clamp01(
        static_cast<float>(settings.loops > 0 ? LoopsPlayed() / settings.loops : std::fmod(LoopsPlayed(), 1)));
}

TweenPlayback::Span TweenPlayback::SpanToGoal() const {
    const Vector4 start = _channel.read();
    if (settings.relative && _channel.kind == TweenChannel::Kind::Rotation) {
        // Multiplying on the right turns about the axes of the start rotation.
        return {start, TweenNumbers(FromTweenNumbers<Quaternion>(start) * FromTweenNumbers<Quaternion>(_goal))};
    }
    if (settings.relative) return {start, start + _goal};
    if (_channel.kind != TweenChannel::Kind::Angles) return {start, _goal};
    // The end may leave the usual range to keep the way short: from 350 to 10 degrees it is 370.
    return {start, start + Vector4(DeltaAngle(start.x, _goal.x), DeltaAngle(start.y, _goal.y),
                                   DeltaAngle(start.z, _goal.z), 0)};
}

double TweenPlayback::LoopsPlayed() const {
    // Without a duration a finite tween counts as played at once, and an endless one stays at the
    // end of its first loop.
    return settings.duration > 0 ? (_elapsed - settings.delay) / settings.duration : std::abs(settings.loops);
}

void TweenPlayback::Show(double loopsPlayed) {
    const Owned<Object> pin(_target);
    if (!_span) _span = SpanToGoal();

    // Exactly 2 loops give loop 1 at t = 1, the end of the second rather than the start of a
    // third; 2.25 gives loop 2 at t = 0.25.
    const double loop = std::max(std::ceil(loopsPlayed) - 1, 0.0);  // a loop includes its last moment
    const auto t = static_cast<float>(loopsPlayed - loop);
    const bool backwards = settings.loopType == LoopType::Yoyo && std::fmod(loop, 2) == 1;
    float amount = Eased(settings.ease, backwards ? 1 - t : t);
    if (settings.loopType == LoopType::Incremental) amount += static_cast<float>(loop);

    _channel.write(Blend(_channel.kind, _span->start, _span->end, amount));
    settings.onUpdate();
}

void TweenPlayback::Complete() {
    // Set before Show, because a restart from the update callback clears it and is noticed below.
    _done = true;
    const bool wasKilled = IsDestroyed();
    Show(settings.loops);
    if (!_done || IsDestroyed() != wasKilled) return;  // the update callback restarted or killed it
    if (!settings.keepWhenDone) MarkDestroyed();
    settings.onComplete();
}

}  // namespace Engine
