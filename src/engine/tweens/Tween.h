#pragma once

#include <functional>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/tweens/Ease.h"

namespace Engine {

class TweenPlayback;

enum class LoopType { Restart, Yoyo, Incremental };

/// The value that a tween moves, as up to four numbers.
struct TweenChannel {
    enum class Kind {
        Numbers,
        Angles,    ///< degrees; each goes the shortest way unless the tween is relative
        Rotation,  ///< a quaternion
    };

    std::function<Vector4()> read;
    std::function<void(Vector4)> write;
    Kind kind = Kind::Numbers;
};

/// A handle to a value that moves over time. The tween plays from the next tween step on, with no need to keep the
/// handle. It runs on an inactive target and ends silently with a destroyed one. Every call on an empty or finished
/// handle does nothing.
///
///     _fade = TweenProperty(_group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 1, 0.3f)
///                 .SetEase(Ease::OutSine)
///                 .OnComplete({this, &Tooltip::OnShown});
class Tween {
public:
    Tween() = default;
    /// The start value is read when the delay is over. The channel is used only while `target` exists.
    static Tween Start(Ref<Object> target, TweenChannel channel, Vector4 end, float seconds);

    Tween SetDelay(float seconds) const;
    Tween SetDuration(float seconds) const;
    /// The default is `Ease::OutQuad`.
    Tween SetEase(Ease ease) const;
    /// 0 and 1 play once, -1 plays for ever.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    /// Makes the end value an offset from the start value.
    Tween SetRelative(bool relative = true) const;
    /// Jumps to the end value (or by it) now, and plays back to where the target was.
    Tween From(bool relative = false) const;
    /// Stays after completing, so that it can be restarted.
    Tween KeepWhenDone() const;
    Tween OnUpdate(Callback<> callback) const;
    Tween OnComplete(Callback<> callback) const;

    void Pause() const;
    void Play() const;
    /// Plays again, from the value that the target has now.
    void Restart() const;
    /// Completing first writes the final value and calls the completion callback; an endless tween just stops.
    void Kill(bool complete = false) const;

    /// Neither killed nor gone after completing.
    bool IsActive() const;
    bool IsPlaying() const;
    /// From 0 to 1 over all its loops, without the delay and the ease. 1 for a finished handle.
    float ElapsedFraction() const;

private:
    Ref<TweenPlayback> _playback;
};

/// The frame's tween step.
void UpdateTweens(float deltaTime);

/// How each type that can be tweened becomes the numbers of a channel, and back.
inline Vector4 TweenNumbers(float value) {
    return {value, 0, 0, 0};
}
inline Vector4 TweenNumbers(Vector2 value) {
    return {value, 0, 0};
}
inline Vector4 TweenNumbers(Vector3 value) {
    return {value, 0};
}
inline Vector4 TweenNumbers(Vector4 value) {
    return value;
}
inline Vector4 TweenNumbers(const Color& value) {
    return value.ToVector();
}
inline Vector4 TweenNumbers(Quaternion value) {
    return {value.x, value.y, value.z, value.w};
}

template <class T>
T FromTweenNumbers(Vector4 numbers) {
    if constexpr (std::is_same_v<T, float>) {
        return numbers.x;
    } else if constexpr (std::is_same_v<T, Color>) {
        return {numbers.x, numbers.y, numbers.z, numbers.w};
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        return {numbers.w, numbers.x, numbers.y, numbers.z};
    } else {
        return T(numbers);
    }
}

/// Tweens a float, vector, colour or rotation that two functions read and write. They may capture `target`.
template <class Get, class Set, class T = std::remove_cvref_t<std::invoke_result_t<Get>>>
Tween TweenValue(Ref<Object> target, Get get, Set set, std::type_identity_t<T> end, float seconds) {
    TweenChannel channel{[get] { return TweenNumbers(get()); },
                         [set](Vector4 numbers) { set(FromTweenNumbers<T>(numbers)); },
                         std::is_same_v<T, Quaternion> ? TweenChannel::Kind::Rotation : TweenChannel::Kind::Numbers};
    return Tween::Start(std::move(target), std::move(channel), TweenNumbers(end), seconds);
}

/// Tweens a property given by its two members. `target` is a pointer or a `Ref`.
template <class Target, class Class, class Get, class Set,
          class T = std::remove_cvref_t<std::invoke_result_t<Get Class::*, Class&>>>
Tween TweenProperty(const Target& target, Get Class::* get, Set set, std::type_identity_t<T> end, float seconds) {
    auto* object = &*target;
    return TweenValue(
        object, [object, get]() -> T { return (object->*get)(); }, [object, set](T value) { (object->*set)(value); },
        end, seconds);
}

/// Fades anything that has `Alpha()` and `SetAlpha()`.
template <class Target>
Tween TweenAlpha(const Target& target, float end, float seconds) {
    using Class = std::remove_reference_t<decltype(*target)>;
    return TweenProperty(target, &Class::Alpha, &Class::SetAlpha, end, seconds);
}

}  // namespace Engine
