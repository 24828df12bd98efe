#pragma once

#include "engine/ui/Layout.h"

namespace Engine {

/// Puts the active children into equal cells, row by row from the top.
class GridLayout : public Layout, public IMeasurable {
public:
    static void Describe(Type<GridLayout>& type);

    float MeasureWidth() const override;
    float MeasureHeight(float width) const override;
    void Arrange() override;

private:
    int ColumnsIn(float width) const;
    /// Of that many columns and rows.
    Vector2 SizeOf(int columns, int rows) const;

    Vector2 _cell{100};
    Vector2 _spacing{0};
    Insets _padding;
    /// 0 for as many as fit.
    int _columns = 0;
    Alignment _alignment = Alignment::Top;
};

}  // namespace Engine
