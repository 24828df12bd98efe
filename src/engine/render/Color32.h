#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/Math.h"

namespace Engine {

/// A colour as vertices and pixels store it: sRGB bytes with straight alpha.
struct Color32 {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    static Color32 From(const Color& color) {
        const auto toByte = [](float channel) {
            return static_cast<uint8_t>(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0);
        };
        return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
    }

    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    bool operator==(const Color32&) const = default;
};

}  // namespace Engine
