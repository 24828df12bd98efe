/*
 * Turns a screen size into pixels per canvas unit by comparing it with a layout resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace Engine {

void CanvasScaler::Describe(Type<CanvasScaler>& type) {
    type.Field("referenceResolution", &CanvasScaler::_referenceResolution).Field("match", &CanvasScaler::_match);
}

float CanvasScaler::DefaultScaleFor(Vector2 screen) {
    return std::min(screen.x / kDefaultResolution.x, screen.y / kDefaultResolution.y);
}

float CanvasScaler::ScaleFor(Vector2 screen) const {
    // A reference side below 1 counts as 1, which rules out division by zero.
    const Vector2 scale = screen / glm::max(_referenceResolution, 1.0f);
    if (!_match) return std::min(scale.x, scale.y);
    const float match = Clamp01(*_match);
    // The blend is geometric: scales 2 and 0.5 at match 0.5 give 1.
    return std::pow(scale.x, 1 - match) * std::pow(scale.y, match);
}

}  // namespace Engine
