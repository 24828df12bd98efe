/*
 * Maps a fraction of time to a fraction of the way. The shapes are written as ease-ins; Out
 * mirrors one in both time and value, InOut joins a half-size copy of each, and Eased picks the
 * combination.
 */
#include "engine/tweens/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace Engine {
namespace {

using Shape = float (*)(float);

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}

float Back(float t) {
    constexpr float kOvershoot = 1.70158f;  // swings out by a tenth
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Elastic(float t) {
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f);
}

/// Three hops that double in length, then the rise to 1.
float Bounce(float t) {
    // The hops span 0.25, 0.5 and 1, and the rise another 1, together 2.75. At t = 0.5, 1.375 less
    // the first two leaves 0.625 in the third hop, at a height of 0.625 * 0.375, about 0.23.
    float position = t * 2.75f;
    float halfHop = 0.125f;
    while (halfHop < 1 && position > 2 * halfHop) {
        position -= 2 * halfHop;
        halfHop *= 2;
    }
    return position * (2 * halfHop - position);
}

float Out(Shape in, float t) {
    return 1 - in(1 - t);
}
float InOut(Shape in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float t) {
    // Both ends are settled here because a shape may miss them: Elastic(0) is about -0.0005. The
    // negated test catches NaN too.
    if (!(t > 0 && t < 1)) return Clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::InOutBack: return InOut(Back, t);
        case Ease::OutElastic: return Out(Elastic, t);
        case Ease::OutBounce: return Out(Bounce, t);
    }
    return t;
}

}  // namespace Engine
