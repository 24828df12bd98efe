#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// Shows a sprite in the world, unlit, in its object's XY plane or turned to the camera.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Type<SpriteRenderer>& type);

    Ref<Engine::Sprite> Sprite() const { return _sprite; }
    void SetSprite(Ref<Engine::Sprite> sprite) { _sprite = std::move(sprite); }
    Engine::Color Color() const { return _color; }
    void SetColor(Engine::Color color) { _color = color; }

    void Submit(DrawList& list) override;

private:
    Ref<Engine::Sprite> _sprite;
    Engine::Color _color = Engine::Color::White();
    bool _facesCamera = false;
};

}  // namespace Engine
