/*
 * Holds what a child asks of the layout above it, and sizes a rectangle to its own content within
 * limits. Changes that affect a size mark the layout dirty rather than resizing at once.
 */
#include "engine/ui/LayoutItem.h"

#include <algorithm>

#include "engine/ui/Layout.h"

namespace Engine {

void LayoutItem::Describe(Type<LayoutItem>& type) {
    type.Field("width", &LayoutItem::_width)
        .Field("height", &LayoutItem::_height)
        .Field("maxHeight", &LayoutItem::_maxHeight)
        .Field("flex", &LayoutItem::_flex)
        .Field("ignore", &LayoutItem::_isIgnored)
        .Property("height", &LayoutItem::PreferredHeight, &LayoutItem::SetPreferredHeight);
}

void LayoutItem::SetPreferredHeight(float height) {
    _height = height;
    MarkLayoutDirty(GetSceneObject());
}

void FitToContent::Describe(Type<FitToContent>& type) {
    type.Field("axes", &FitToContent::_axes)
        .Field("min", &FitToContent::_min)
        .Field("maxWidth", &FitToContent::_maxWidth)
        .Shorthand("axes");
}

float FitToContent::Width() const {
    const Ref<IMeasurable> content = GetComponent<IMeasurable>();
    // The minimum is applied last and so beats a smaller maximum: content of 500 with a maximum of
    // 300 and a minimum of 400 gives 400.
    return std::max(std::min(content ? content->MeasureWidth() : 0, _maxWidth), _min.x);
}

float FitToContent::Height(float width) const {
    const Ref<IMeasurable> content = GetComponent<IMeasurable>();
    return std::max(content ? content->MeasureHeight(width) : 0, _min.y);
}

void FitToContent::Apply() {
    UiRect& rect = *GetRect();
    if (Fits(Axis::Horizontal)) rect.SetSize(Axis::Horizontal, Width());
    // The height comes second because wrapped text depends on the width, which is read back from
    // the rectangle: the one just set, or its own if only the height is fitted.
    if (Fits(Axis::Vertical)) rect.SetSize(Axis::Vertical, Height(rect.Size().x));
}

void FitToContent::OnEnabled() {
    MarkLayoutDirty(GetSceneObject());
}

}  // namespace Engine
