#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

class Sprite;

/// Fills grow from the left, from the bottom, or clockwise: round the bottom-left corner, round the middle of the
/// bottom edge, or round the centre from the top.
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

/// How a sprite without a border takes a rectangle of another shape.
enum class ImageFit { Contain, Stretch, Cover };

/// Shows a sprite, tinted by its colour, and nothing while it has none. A sprite with a border is sliced.
class Image : public Graphic {
public:
    static void Describe(Type<Image>& type);

    Image() : Graphic(Color::White(), false) {}

    const Ref<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite) { _sprite = std::move(sprite); }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    void Paint(Painter& painter) const override;

protected:
    using Graphic::Graphic;

    /// Paints the whole picture, of which the painter keeps the filled part.
    virtual void PaintWhole(Painter& painter, const Rect& rect) const;

private:
    void PaintSweep(Painter& painter, const Rect& rect, Vector2 center, float startDegrees, float degrees) const;
    void PaintSliced(Painter& painter, const Rect& rect) const;

    Ref<Sprite> _sprite;
    ImageFit _fit = ImageFit::Contain;
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1;
};

}  // namespace Engine
