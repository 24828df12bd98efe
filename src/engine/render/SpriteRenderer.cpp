/*
 * Submits a sprite as a single flat quad, placed by the object's matrix and the sprite's pivot.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/FlatShapes.h"

namespace Engine {

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Base<Renderer>()
        .Field("sprite", &SpriteRenderer::_sprite)
        .Field("color", &SpriteRenderer::_color)
        .Field("facesCamera", &SpriteRenderer::_facesCamera)
        .Property("Sprite", &SpriteRenderer::_sprite)
        .Property("Color", &SpriteRenderer::_color);
}

void SpriteRenderer::Submit(DrawList& list) {
    if (!_sprite) return;
    const Matrix4 localToWorld = GetSceneObject()->LocalToWorld();
    const Vector2 size = _sprite->Size() / _sprite->PixelsPerUnit();
    // The matrix columns carry the object's scale: 200 pixels at 100 per unit and scale 3 make an
    // edge 6 units long.
    Vector3 right = Vector3{localToWorld[0]} * size.x;
    Vector3 up = Vector3{localToWorld[1]} * size.y;
    if (_facesCamera) {
        // Only the lengths are kept, so the scale survives while the object's rotation is dropped.
        right = list.View().right * glm::length(right);
        up = list.View().up * glm::length(up);
    }
    // A pivot of (0, 0) gives (0.5, 0.5), moving the centre half an edge right and up.
    const Vector2 toCenter = 0.5f - _sprite->Pivot();
    FlatShapes shapes;
    shapes.AddQuad(Vector3{localToWorld[3]} + right * toCenter.x + up * toCenter.y, right / 2.0f, up / 2.0f, _color);
    shapes.SubmitFor(*this, list, _sprite);
}

}  // namespace Engine
