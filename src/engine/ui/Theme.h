#pragma once

#include "engine/core/Math.h"

/// The colours that the toolkit's components have unless content says otherwise.
namespace Engine::Theme {

inline constexpr Color kPaper{1.0f, 0.965f, 0.878f};
inline constexpr Color kInk{0.290f, 0.204f, 0.149f};
inline constexpr Color kAccent{0.345f, 0.659f, 0.271f};
inline constexpr Color kTrack{0.851f, 0.769f, 0.620f};
inline constexpr Color kShadow{0.18f, 0.11f, 0.05f, 0.35f};

/// Blue fades fastest, so that shades stay warm.
inline Color Darkened(const Color& color, float amount) {
    return {color.r * (1 - amount * 0.85f), color.g * (1 - amount), color.b * (1 - Clamp01(amount * 1.3f)), color.a};
}

}  // namespace Engine::Theme
