/*
 * Reads keyframe curves and evaluates them at a time. Reading makes sure that the keys are in
 * order of time, which the binary search in Evaluate needs. Evaluate first wraps the time into the
 * range of the keys, then blends the two keys around it.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>

namespace Engine {

void Codec<Keyframe>::Read(Keyframe& key, const Data& data, ContentReader&) {
    const std::span<const Data> items = data.Items();
    if (items.size() < 2 || items.size() > 4) data.Fail("expected [time, value] and at most two slopes");
    const auto number = [](const Data& item) { return static_cast<float>(item.AsNumber()); };
    key = {number(items[0]), number(items[1])};
    // With three items the last is also the third, so one slope serves both sides: [0, 1, 2] gives
    // 2 twice.
    if (items.size() > 2) key = {key.time, key.value, number(items[2]), number(items.back())};
}

void AnimationCurve::Describe(Type<AnimationCurve>& type) {
    type.Field("keys", &AnimationCurve::keys)
        .Field("wrap", &AnimationCurve::wrap)
        .Shorthand("keys")
        .AfterRead([](AnimationCurve& curve) {
            if (!std::ranges::is_sorted(curve.keys, {}, &Keyframe::time))
                throw std::runtime_error("the keys must be in order of time");
        });
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const float start = keys.front().time;
    const float length = keys.back().time - start;
    if (wrap == Wrap::Loop) time = start + Repeat(time - start, length);
    // With keys from 0 to 2, a time of 3 is mirrored to 2 - |3 - 2| = 1.
    if (wrap == Wrap::PingPong) time = start + length - std::abs(Repeat(time - start, 2 * length) - length);

    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return keys.front().value;
    // Outside the keys the nearest end value holds, without following its slope.
    if (next == keys.end()) return keys.back().value;

    // A cubic Hermite segment.
    const Keyframe& previous = *(next - 1);
    const float span = next->time - previous.time;
    const float t = (time - previous.time) / span;
    const float rest = 1 - t;
    // Slopes are per unit of time while t runs from 0 to 1, hence the factor span. At t = 0 this
    // gives the previous value exactly, and near t = 1 it approaches the next one.
    return rest * rest * ((1 + 2 * t) * previous.value + t * span * previous.outSlope) +
           t * t * ((1 + 2 * rest) * next->value - rest * span * next->inSlope);
}

}  // namespace Engine
