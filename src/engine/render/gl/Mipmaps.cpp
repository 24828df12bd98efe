#include "engine/render/gl/Mipmaps.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Engine::Gl {
namespace {

/// The two neighbours that a smaller pixel samples along one side, and the weight of the second.
struct Tap {
    int first = 0;
    int second = 0;
    float weight = 0;
};

std::vector<Tap> TapsAlong(int larger, int smaller) {
    std::vector<Tap> taps;
    taps.reserve(static_cast<size_t>(smaller));
    const float scale = static_cast<float>(larger) / static_cast<float>(smaller);
    for (int i = 0; i < smaller; ++i) {
        const float at = (static_cast<float>(i) + 0.5f) * scale - 0.5f;
        const float below = std::floor(at);
        const int first = static_cast<int>(below);
        taps.push_back({std::clamp(first, 0, larger - 1), std::clamp(first + 1, 0, larger - 1), at - below});
    }
    return taps;
}

}  // namespace

Color32 WithAlphaMultipliedIn(Color32 pixel) {
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
        *channel = static_cast<uint8_t>((*channel * pixel.a + 127) / 255);
    }
    return pixel;
}

MipmapLevel HalveForMipmap(std::span<const Color32> pixels, int width, int height, bool isStraight) {
    MipmapLevel level{.width = std::max(1, width / 2), .height = std::max(1, height / 2)};
    const std::vector<Tap> columns = TapsAlong(width, level.width);
    const std::vector<Tap> rows = TapsAlong(height, level.height);
    const auto read = [&](int x, int y) {
        const Color32 pixel = pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
        return isStraight ? WithAlphaMultipliedIn(pixel) : pixel;
    };
    level.pixels.reserve(static_cast<size_t>(level.width) * static_cast<size_t>(level.height));
    for (const Tap& row : rows) {
        for (const Tap& column : columns) {
            const Color32 corners[] = {read(column.first, row.first), read(column.second, row.first),
                                       read(column.first, row.second), read(column.second, row.second)};
            const float weights[] = {(1 - column.weight) * (1 - row.weight), column.weight * (1 - row.weight),
                                     (1 - column.weight) * row.weight, column.weight * row.weight};
            const auto blend = [&](uint8_t Color32::* channel) {
                float sum = 0;
                for (int corner = 0; corner < 4; ++corner) sum += weights[corner] * corners[corner].*channel;
                return static_cast<uint8_t>(std::min(sum + 0.5f, 255.0f));
            };
            level.pixels.push_back({blend(&Color32::r), blend(&Color32::g), blend(&Color32::b), blend(&Color32::a)});
        }
    }
    return level;
}

}  // namespace Engine::Gl
