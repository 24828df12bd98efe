#pragma once

#include "engine/ui/UiComponent.h"

namespace Engine {

class FitToContent;
class LayoutItem;

/// A component whose content has a natural size: a label, or a layout with its children.
class IMeasurable : public Interface {
public:
    virtual float MeasureWidth() const = 0;
    virtual float MeasureHeight(float width) const = 0;
};

/// Base of the components that place the children of their object.
class Layout : public UiComponent {
public:
    /// Drives the children's rectangles within its own.
    virtual void Arrange() = 0;

protected:
    /// A child as a layout sees it.
    class Item {
    public:
        explicit Item(Ref<UiRect> rect);

        UiRect& GetRect() const { return *_rect; }
        /// Whether it has a size of its own on that axis. Without one it may be stretched.
        bool IsSized(Axis axis) const;
        /// Its share of the room that is left over.
        float Flex() const;
        /// The first there is of: its `LayoutItem`'s size, its rectangle's, and its content's.
        float Width() const;
        float Height(float width) const;

    private:
        std::optional<float> FixedSize(Axis axis) const;

        Ref<UiRect> _rect;
        Ref<LayoutItem> _settings;
        Ref<FitToContent> _fit;
    };

    /// The active children that take part.
    std::vector<Item> Items() const;

    void OnEnabled() override;
    void OnChildrenChanged() override;
};

/// Has the layouts that depend on this object run again before the next picture.
void MarkLayoutDirty(const Ref<SceneObject>& object);
/// Runs those that are due now.
void RunDueLayouts();
/// How many trees have been laid out since the start. It stands still while the UI is at rest.
int LayoutRunCount();

}  // namespace Engine
