/*
 * Places children one after another, in a row from the left or in a column from the top. Both take
 * the children's natural sizes, let ShareOut divide the spare room by flex, and then walk along
 * the line driving each rectangle. Widths are settled before heights are asked for, because text
 * wraps to the width it gets. A row measures its height with the same Widths that it arranges by,
 * so the two agree.
 */
#include "engine/ui/LineLayout.h"

#include <algorithm>

namespace Engine {

void LineLayout::Describe(Type<LineLayout>& type) {
    type.Field("padding", &LineLayout::_padding)
        .Field("spacing", &LineLayout::_spacing)
        .Field("align", &LineLayout::_alignment)
        .Shorthand("spacing");
}

float LineLayout::LengthOf(const std::vector<float>& sizes) const {
    // Starts one gap short because the loop adds a gap for each item: three sizes of 100 with gaps
    // of 10 give -10 + 330 = 320.
    float length = sizes.empty() ? 0 : -_spacing;
    for (const float size : sizes) length += size + _spacing;
    return length;
}

void LineLayout::ShareOut(const std::vector<Item>& items, std::vector<float>& sizes, float room) const {
    float shares = 0;
    for (const Item& item : items) shares += item.Flex();
    // Without flex the sizes stay as they are, and the division below is avoided.
    if (shares <= 0) return;
    const float spare = room - LengthOf(sizes);
    // With sizes of 100 and 100, no gaps, a room of 260 and flex of 1 and 3, the spare 60 is split
    // into 15 and 45. In a line that is too long the spare is negative, and flexible items shrink
    // in the same proportion, down to 0.
    for (size_t i = 0; i < items.size(); ++i) sizes[i] = std::max(sizes[i] + spare * items[i].Flex() / shares, 0.0f);
}

std::vector<float> RowLayout::Widths(const std::vector<Item>& items, float room) const {
    std::vector<float> widths;
    float squeezable = 0;
    for (const Item& item : items) {
        widths.push_back(item.Width());
        if (!item.IsSized(Axis::Horizontal) && item.Flex() <= 0) squeezable += widths.back();
    }
    ShareOut(items, widths, room);

    // In a row that is still too long, texts give way and wrap.
    const float excess = LengthOf(widths) - room;
    // If the texts could not make up the excess even at no width at all, nothing is squeezed and
    // the row overflows. Otherwise texts of 300 and 100 in a room of 300 without gaps have an
    // excess of 100, and each keeps 0.75 of its width: 225 and 75.
    if (excess <= 0 || squeezable <= excess) return widths;
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i].IsSized(Axis::Horizontal)) widths[i] *= 1 - excess / squeezable;
    }
    return widths;
}

float RowLayout::MeasureWidth() const {
    std::vector<float> widths;
    for (const Item& item : Items()) widths.push_back(item.Width());
    return LengthOf(widths) + Padding().Total().x;
}

float RowLayout::MeasureHeight(float width) const {
    const std::vector<Item> items = Items();
    const std::vector<float> widths = Widths(items, width - Padding().Total().x);
    float height = 0;
    for (size_t i = 0; i < items.size(); ++i) height = std::max(height, items[i].Height(widths[i]));
    return height + Padding().Total().y;
}

void RowLayout::Arrange() {
    const Rect room = Padding().Shrink(GetRect()->LocalRect());
    const std::vector<Item> items = Items();
    const std::vector<float> widths = Widths(items, room.width);
    // What remains after sharing out is placed by the alignment. It is negative for a row that
    // overflows, which then sticks out on the side away from its alignment.
    float x = room.x + (room.width - LengthOf(widths)) * AlignmentFraction().x;
    for (size_t i = 0; i < items.size(); ++i) {
        // An item without a height of its own is stretched to the row's.
        const float height = items[i].IsSized(Axis::Vertical) ? items[i].Height(widths[i]) : room.height;
        items[i].GetRect().Drive({x, room.y + (room.height - height) * AlignmentFraction().y, widths[i], height});
        x += widths[i] + Spacing();
    }
}

std::vector<float> ColumnLayout::Heights(const std::vector<Item>& items, float room) {
    std::vector<float> heights;
    heights.reserve(items.size());
    for (const Item& item : items) heights.push_back(item.Height(WidthOf(item, room)));
    return heights;
}

float ColumnLayout::MeasureWidth() const {
    float width = 0;
    for (const Item& item : Items()) width = std::max(width, item.Width());
    return width + Padding().Total().x;
}

float ColumnLayout::MeasureHeight(float width) const {
    // There is no height to share out yet, so flex plays no part and the natural heights are added
    // up.
    return LengthOf(Heights(Items(), width - Padding().Total().x)) + Padding().Total().y;
}

void ColumnLayout::Arrange() {
    const Rect room = Padding().Shrink(GetRect()->LocalRect());
    const std::vector<Item> items = Items();
    std::vector<float> heights = Heights(items, room.width);
    ShareOut(items, heights, room.height);
    // The fraction counts from the bottom, while the column is filled from the top: with 40 to
    // spare and a fraction of 0.5, the first child starts 20 below the top.
    float top = room.Max().y - (room.height - LengthOf(heights)) * (1 - AlignmentFraction().y);
    for (size_t i = 0; i < items.size(); ++i) {
        const float width = WidthOf(items[i], room.width);
        // Rectangles are given by their bottom-left corner, hence the height taken off the top.
        items[i].GetRect().Drive(
            {room.x + (room.width - width) * AlignmentFraction().x, top - heights[i], width, heights[i]});
        top -= heights[i] + Spacing();
    }
}

}  // namespace Engine
