#pragma once

#include <optional>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Lighting.h"

namespace Engine {

/// The part of the world that the shadow map covers in one picture.
///
/// The map lies flat on the ground: points are slid along the sun's rays down to height 0, and their height is their
/// depth. So its texels stay put while the sun turns and the camera pans, and a low sun does not stretch them.
struct ShadowArea {
    /// Nothing when no shadow can show.
    static std::optional<ShadowArea> Fit(const DrawList& list, const Sunshine& sun, int mapSize);

    Matrix4 worldToClip{1};
    /// The larger side of a texel, in world units.
    float texelSize = 0;
    std::vector<DrawList::Instance> casters;
};

}  // namespace Engine
