#pragma once

#include "engine/ui/UiComponent.h"

namespace Engine {

/// Base of what is drawn in a rectangle. On its own it draws nothing and only stops the pointer.
class Graphic : public UiComponent {
public:
    static void Describe(Type<Graphic>& type) {
        type.Field("color", &Graphic::_color)
            .Field("blocksPointer", &Graphic::_blocksPointer)
            .Property("color", &Graphic::GetColor, &Graphic::SetColor)
            .Property("alpha", &Graphic::Alpha, &Graphic::SetAlpha)
            .Property("blocksPointer", &Graphic::_blocksPointer);
    }

    Graphic() = default;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    bool BlocksPointer() const override { return _blocksPointer; }
    void SetBlocksPointer(bool blocks) { _blocksPointer = blocks; }

protected:
    Graphic(Color color, bool blocksPointer) : _color(color), _blocksPointer(blocksPointer) {}

private:
    Color _color = Color::White();
    bool _blocksPointer = true;
};

}  // namespace Engine
