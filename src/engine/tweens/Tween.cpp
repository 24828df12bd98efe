/*
 * Keeps the running tweens in one global list and steps them each time UpdateTweens is called. A
 * Tween is a handle to a playback in that list; its setters change the playback's settings and
 * return the same handle for chaining. Killed and finished playbacks stay listed until the end of
 * a step.
 */
#include "engine/tweens/Tween.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/tweens/TweenPlayback.h"

namespace Engine {
namespace {

struct ActiveTweens {
    std::vector<Owned<TweenPlayback>> all;
};

}  // namespace

Tween Tween::Start(Ref<Object> target, TweenChannel channel, Vector4 end, float seconds) {
    Tween tween;
    tween._playback =
        Global<ActiveTweens>().all.emplace_back(MakeOwned<TweenPlayback>(std::move(target), std::move(channel), end));
    return tween.SetDuration(seconds);
}

Tween Tween::SetDelay(float seconds) const {
    if (_playback) _playback->settings.delay = seconds;
    return *this;
}

Tween Tween::SetDuration(float seconds) const {
    if (_playback) _playback->settings.duration = seconds;
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    if (_playback) _playback->settings.ease = ease;
    return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    if (_playback) {
        // 0 becomes 1 and anything below -1 becomes -1, so later code can take a positive count as
        // finite.
        _playback->settings.loops = loops == 0 ? 1 : std::max(loops, -1);
        _playback->settings.loopType = type;
    }
    return *this;
}

Tween Tween::SetRelative(bool relative) const {
    if (_playback) _playback->settings.relative = relative;
    return *this;
}

Tween Tween::From(bool relative) const {
    // This has to come first, since PlayFromGoal works out both ends at once from the relative
    // setting.
    if (relative) SetRelative();
    if (_playback) _playback->PlayFromGoal();
    return *this;
}

Tween Tween::KeepWhenDone() const {
    if (_playback) _playback->settings.keepWhenDone = true;
    return *this;
}

Tween Tween::OnUpdate(Callback<> callback) const {
    if (_playback) _playback->settings.onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(Callback<> callback) const {
    if (_playback) _playback->settings.onComplete = std::move(callback);
    return *this;
}

void Tween::Pause() const {
    if (_playback) _playback->settings.paused = true;
}

void Tween::Play() const {
    if (_playback) _playback->settings.paused = false;
}

void Tween::Restart() const {
    if (_playback) _playback->Restart();
}

void Tween::Kill(bool complete) const {
    // The owning reference keeps the playback in existence while Kill runs callbacks.
    if (const Owned<TweenPlayback> playback{_playback}) playback->Kill(complete);
}

bool Tween::IsActive() const {
    return static_cast<bool>(_playback);
}

bool Tween::IsPlaying() const {
    return _playback && !_playback->settings.paused && !_playback->IsDone();
}

float Tween::ElapsedFraction() const {
    return _playback ? _playback->ElapsedFraction() : 1;
}

void UpdateTweens(float deltaTime) {
    auto& tweens = Global<ActiveTweens>().all;
    const std::size_t count = tweens.size();  // one started by a callback waits for the next frame
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, not a reference: a callback that starts a tween can make the vector grow and
        // move its elements.
        const Owned<TweenPlayback> tween = tweens[i];
        if (tween->IsDestroyed()) continue;
        try {
            tween->Advance(deltaTime);
        } catch (...) {
            // An exception from a getter, setter or callback ends this tween without its
            // completion callback, and the others still advance.
            LogException(std::current_exception());
            tween->Kill(false);
        }
    }
    // Erasing waits until after the loop, so that the indices stay valid.
    std::erase_if(tweens, [](const Owned<TweenPlayback>& tween) { return tween->IsDestroyed(); });
}

}  // namespace Engine
