#pragma once

#include <limits>

#include "engine/ui/UiComponent.h"

namespace Engine {

/// What its object asks of the layout above it.
class LayoutItem : public UiComponent {
public:
    static void Describe(Type<LayoutItem>& type);

    std::optional<float> PreferredSize(Axis axis) const { return axis == Axis::Horizontal ? _width : _height; }
    float PreferredHeight() const { return _height.value_or(0); }
    void SetPreferredHeight(float height);
    /// Limits the height that its content asks for.
    float MaxHeight() const { return _maxHeight; }
    float Flex() const { return _flex; }
    bool IsIgnored() const { return _isIgnored; }

private:
    std::optional<float> _width;
    std::optional<float> _height;
    float _maxHeight = std::numeric_limits<float>::max();
    float _flex = 0;
    bool _isIgnored = false;
};

enum class FitAxes { Both, Width, Height };

/// Sizes its rectangle to the label or the layout on the same object.
class FitToContent : public UiComponent {
public:
    static void Describe(Type<FitToContent>& type);

    bool Fits(Axis axis) const { return _axes != (axis == Axis::Horizontal ? FitAxes::Height : FitAxes::Width); }
    /// The content's size within the limits.
    float Width() const;
    float Height(float width) const;
    void Apply();

protected:
    void OnEnabled() override;

private:
    FitAxes _axes = FitAxes::Both;
    Vector2 _min{0};
    float _maxWidth = std::numeric_limits<float>::max();
};

}  // namespace Engine
