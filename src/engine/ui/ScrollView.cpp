/*
 * Scrolls a single item, stretched to at least the length of the room so that short content still
 * fills the view.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace Engine {

void ScrollView::Arrange() {
    const std::vector<Item> items = Items();
    if (items.empty()) return SetContentLength(0);
    const Item& content = items.front();
    const float length = Direction() == Axis::Horizontal ? std::max(content.Width(), Room().width)
                                                         : std::max(content.Height(Room().width), Room().height);
    // Must precede SlotAt, because it may pull the offset back into range.
    SetContentLength(length);
    content.GetRect().Drive(SlotAt(0, length));
}

}  // namespace Engine
