#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

class Texture;

/// Stretches a picture made at run time over its rectangle, and keeps it alive.
class TextureImage : public Graphic {
public:
    TextureImage() : Graphic(Color::White(), false) {}

    const Owned<Texture>& GetTexture() const { return _texture; }
    void SetTexture(Owned<Texture> texture) { _texture = std::move(texture); }

    void Paint(Painter& painter) const override;

private:
    Owned<Texture> _texture;
};

}  // namespace Engine
