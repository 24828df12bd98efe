#pragma once

#include "engine/ui/Layout.h"

namespace Engine {

/// Lines up the active children. Across the line, a child without a size of its own is stretched.
class LineLayout : public Layout, public IMeasurable {
public:
    static void Describe(Type<LineLayout>& type);

    const Insets& Padding() const { return _padding; }
    float Spacing() const { return _spacing; }

protected:
    explicit LineLayout(Alignment alignment) : _alignment(alignment) {}

    Vector2 AlignmentFraction() const { return Fraction(_alignment); }
    /// With the spacing between them.
    float LengthOf(const std::vector<float>& sizes) const;
    /// Gives what is left of `room`, or missing from it, to the flexible items.
    void ShareOut(const std::vector<Item>& items, std::vector<float>& sizes, float room) const;

private:
    Insets _padding;
    float _spacing = 0;
    Alignment _alignment;
};

/// From left to right.
class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(Alignment::Center) {}

    float MeasureWidth() const override;
    float MeasureHeight(float width) const override;
    void Arrange() override;

private:
    std::vector<float> Widths(const std::vector<Item>& items, float room) const;
};

/// From top to bottom.
class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(Alignment::Top) {}

    float MeasureWidth() const override;
    float MeasureHeight(float width) const override;
    void Arrange() override;

private:
    static float WidthOf(const Item& item, float room) { return item.IsSized(Axis::Horizontal) ? item.Width() : room; }
    static std::vector<float> Heights(const std::vector<Item>& items, float room);
};

}  // namespace Engine
