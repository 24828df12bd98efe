#pragma once

#include "engine/text/Font.h"

namespace Engine {

/// A look that labels share or switch between. What it sets replaces the label's own setting.
class TextStyle : public DataAsset {
public:
    static void Describe(Type<TextStyle>& type) {
        type.Field("font", &TextStyle::font)
            .Field("boldFont", &TextStyle::boldFont)
            .Field("color", &TextStyle::color)
            .Field("outline", &TextStyle::outline)
            .Field("outlineColor", &TextStyle::outlineColor);
    }

    Ref<Font> font;
    Ref<Font> boldFont;
    /// The label's alpha still fades it.
    std::optional<Color> color;
    std::optional<float> outline;
    std::optional<Color> outlineColor;
};

}  // namespace Engine
