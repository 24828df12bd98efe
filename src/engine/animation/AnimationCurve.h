#pragma once

#include "engine/core/Type.h"

namespace Engine {

/// Written `[time, value]`, `[time, value, slope]` or `[time, value, slope before, slope after]`.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inSlope = 0;
    float outSlope = 0;
};

template <>
struct Codec<Keyframe> : AssignedCodec<Keyframe> {
    static void Read(Keyframe& key, const Data& data, ContentReader& reader);
};

/// A smooth curve through keys. Written as their list, or as `{keys, wrap}`.
struct AnimationCurve {
    /// What lies beyond the first and the last key.
    enum class Wrap { Clamp, Loop, PingPong };

    static void Describe(Type<AnimationCurve>& type);
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue) {
        return {{{startTime, startValue}, {endTime, endValue}}};
    }

    /// 0 without keys.
    float Evaluate(float time) const;

    std::vector<Keyframe> keys;
    Wrap wrap = Wrap::Clamp;
};

}  // namespace Engine
