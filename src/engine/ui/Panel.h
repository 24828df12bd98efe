#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Theme.h"

namespace Engine {

/// The side whose corners are round.
enum class RoundedSide { All, Top, Bottom, Left, Right };

/// An image that, while it has no sprite, is a box in its colour with round corners, an outline and a soft shadow:
/// sharp at any size, with no texture. Its alpha fades all of it.
class Panel : public Image {
public:
    static void Describe(Type<Panel>& type);

    Panel() : Image(Theme::kPaper, true) {}

    void Paint(Painter& painter) const override;

protected:
    void PaintWhole(Painter& painter, const Rect& rect) const override;

private:
    float _radius = 0;
    RoundedSide _rounded = RoundedSide::All;
    float _outline = 0;
    std::optional<Color> _outlineColor;
    bool _isHollow = false;
    float _shade = 0;
    float _lip = 0;
    float _shadow = 0;
    Color _shadowColor = Theme::kShadow;
};

}  // namespace Engine
