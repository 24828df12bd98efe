#pragma once

#include <span>
#include <vector>

#include "engine/render/Color32.h"

namespace Engine::Gl {

/// With the alpha multiplied in, so that filtering does not bleed the colour of invisible pixels into the edges.
Color32 WithAlphaMultipliedIn(Color32 pixel);

struct MipmapLevel {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

/// The next smaller level, half as wide and high and at least one pixel: each pixel is the average of those it covers,
/// so that an odd side leaves none of its pixels out. `isStraight` says that the larger level still has straight
/// alpha, which is multiplied in first.
MipmapLevel HalveForMipmap(std::span<const Color32> pixels, int width, int height, bool isStraight);

}  // namespace Engine::Gl
