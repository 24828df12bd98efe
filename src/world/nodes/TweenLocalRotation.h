#pragma once

#include <fmt/core.h>

#include "engine/tweens/TransformTweens.h"
#include "nodes/api/ATweenNode.h"

namespace VEK::Pelora {

/// Turns its agent to, by or from local Euler angles.
class TweenLocalRotation : public AVectorTweenNode {
public:
    std::string Info() const override {
        return fmt::format("Tween {0} Local Rotation {1} {2}", AgentInfo(), relative ? "By" : "To", vector);
    }

private:
    Vector3 Current() const override { return AgentObject()->LocalEulerAngles(); }
    Tween StartTween(Vector3 end, float seconds) const override {
        return TweenLocalAngles(AgentObject(), end, seconds);
    }
};

}  // namespace VEK::Pelora
