#pragma once

namespace Engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

/// How far along the way a tween is at the fraction `t` of its time: exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

}  // namespace Engine
