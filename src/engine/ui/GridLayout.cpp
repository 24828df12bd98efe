/*
 * Sizes and places a grid of equal cells. Measuring and arranging use the same column, row and
 * size arithmetic, so the height measured for a width matches the rows that are placed at that
 * width.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <glm/common.hpp>

namespace Engine {
namespace {

int RowsFor(int count, int columns) {
    return count > 0 ? (count - 1) / columns + 1 : 0;
}

}  // namespace

void GridLayout::Describe(Type<GridLayout>& type) {
    type.Field("cell", &GridLayout::_cell)
        .Field("spacing", &GridLayout::_spacing)
        .Field("padding", &GridLayout::_padding)
        .Field("columns", &GridLayout::_columns)
        .Field("align", &GridLayout::_alignment);
}

int GridLayout::ColumnsIn(float width) const {
    constexpr float kTolerance = 0.01f;
    if (_columns > 0) return _columns;
    // A row of n cells has only n - 1 gaps, hence the added spacing: without padding, a width of
    // 320 with cells of 100 and gaps of 10 gives 330 / 110 = 3. The tolerance keeps rounding from
    // losing a column that just fits.
    return std::max(TruncateToInt((width - _padding.Total().x + _spacing.x + kTolerance) / (_cell.x + _spacing.x)), 1);
}

Vector2 GridLayout::SizeOf(int columns, int rows) const {
    // With no columns or rows the sum would be minus one gap, so it is held at 0.
    return glm::max(Vector2(columns, rows) * (_cell + _spacing) - _spacing, 0.0f);
}

float GridLayout::MeasureWidth() const {
    const int count = static_cast<int>(Items().size());
    return SizeOf(_columns > 0 ? std::min(_columns, count) : count, 1).x + _padding.Total().x;
}

float GridLayout::MeasureHeight(float width) const {
    return SizeOf(1, RowsFor(static_cast<int>(Items().size()), ColumnsIn(width))).y + _padding.Total().y;
}

void GridLayout::Arrange() {
    const Rect room = _padding.Shrink(GetRect()->LocalRect());
    const std::vector<Item> items = Items();
    const int count = static_cast<int>(items.size());
    const int columns = ColumnsIn(GetRect()->Size().x);
    const Vector2 size = SizeOf(std::min(columns, count), RowsFor(count, columns));
    // The bottom-left corner of the top-left cell. Y grows upwards, so later rows go down from
    // here.
    const Vector2 first = room.Min() + (room.Size() - size) * Fraction(_alignment) + Vector2(0, size.y - _cell.y);
    for (int i = 0; i < count; ++i) {
        const Vector2 corner = first + Vector2(i % columns, -(i / columns)) * (_cell + _spacing);
        items[i].GetRect().Drive({corner.x, corner.y, _cell.x, _cell.y});
    }
}

}  // namespace Engine
