#pragma once

#include "engine/render/Texture.h"

namespace Engine {

/// A texture as an image for the UI or a sprite renderer. Every packed PNG is one.
class Sprite : public Texture {
public:
    static void Describe(Type<Sprite>& type);

    Sprite() = default;
    /// A copy of a picture made at run time.
    explicit Sprite(const Texture& picture);

    /// The pixels at the left (x), bottom (y), right (z) and top (w) that slicing does not stretch.
    Vector4 Border() const { return _border; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    /// From (0, 0) at the bottom left to (1, 1).
    Vector2 Pivot() const { return _pivot; }

private:
    void Validate() const;

    Vector4 _border{0};
    float _pixelsPerUnit = 100;
    Vector2 _pivot{0.5f};
};

}  // namespace Engine
