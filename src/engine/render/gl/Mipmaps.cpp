/*
 * Multiplies alpha into pixels, rounding to the nearest value, and shrinks a picture to its next
 * mipmap level.
 */
#include "engine/render/gl/Mipmaps.h"

#include <algorithm>
#include <iterator>

#include "engine/render/Texture.h"

namespace Engine::Gl {

Color32 WithAlphaMultipliedIn(Color32 pixel) {
    // Adding 127, about half the divisor, rounds: 200 at alpha 128 gives 25727 / 255 = 100. Alpha
    // 255 changes nothing.
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
        *channel = static_cast<uint8_t>((*channel * pixel.a + 127) / 255);
    }
    return pixel;
}

MipmapLevel HalveForMipmap(std::span<const Color32> pixels, int width, int height, bool isStraight) {
    MipmapLevel level{.width = std::max(1, width / 2), .height = std::max(1, height / 2)};
    // Multiplying a second time would darken translucent pixels, so levels that are already
    // multiplied skip it.
    if (!isStraight) {
        level.pixels = ScalePixels(pixels, width, height, level.width, level.height);
        return level;
    }
    std::vector<Color32> multiplied;
    multiplied.reserve(pixels.size());
    std::ranges::transform(pixels, std::back_inserter(multiplied), WithAlphaMultipliedIn);
    level.pixels = ScalePixels(multiplied, width, height, level.width, level.height);
    return level;
}

}  // namespace Engine::Gl
