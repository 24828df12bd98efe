/*
 * Keeps one tween's progress as elapsed time beside its target, channel, goal and settings. The
 * caller feeds time in through Advance and polls IsDone; the start and end values sit apart in an
 * optional span.
 */
#pragma once

#include <optional>

#include "engine/tweens/Tween.h"

namespace Engine {

/// The state behind a `Tween` handle.
class TweenPlayback : public Object {
public:
    struct Settings {
        float delay = 0;
        float duration = 0;
        Ease ease = Ease::OutQuad;
        int loops = 1;  ///< negative: for ever
        LoopType loopType = LoopType::Restart;
        bool relative = false;
        bool keepWhenDone = false;
        bool paused = false;
        Callback<> onUpdate;
        Callback<> onComplete;
    };

    TweenPlayback(Ref<Object> target, TweenChannel channel, Vector4 goal);

    void Advance(float deltaTime);
    void PlayFromGoal();
    void Restart();
    void Kill(bool complete);
    bool IsDone() const { return _done; }
    float ElapsedFraction() const;

    Settings settings;

private:
    struct Span {
        Vector4 start;
        Vector4 end;
    };

    Span SpanToGoal() const;
    double LoopsPlayed() const;
    void Show(double loopsPlayed);
    void Complete();

    Ref<Object> _target;
    TweenChannel _channel;
    Vector4 _goal;
    // Empty until then, so check it before reading.
    std::optional<Span> _span;  ///< fixed when the delay is over
    // A double, because a float at 262144 seconds can only step by 1/32 s, coarser than a 60 Hz
    // frame.
    double _elapsed = 0;
    bool _done = false;
};

}  // namespace Engine
