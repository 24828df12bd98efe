#pragma once

#include "engine/ui/UiRect.h"

namespace Engine {

class Painter;
struct Placement;

/// Base of the components that live in a rectangle on a canvas.
class UiComponent : public Component {
public:
    /// Its object's rectangle, which is added if there is none.
    const Ref<UiRect>& GetRect() const {
        if (!_rect) _rect = UiRect::Of(GetSceneObject());
        return _rect;
    }

    // Asked while it is active and enabled. None of these may change the scene.

    /// Changes what its object and all below it inherit.
    virtual void Affect(Placement& /*placement*/) const {}
    /// The same for the picture alone: the pointer does not notice.
    virtual void Decorate(Placement& /*placement*/) const {}
    virtual void Paint(Painter& /*painter*/) const {}
    virtual bool PaintsOverChildren() const { return false; }
    /// Whether a press in its rectangle stops here.
    virtual bool BlocksPointer() const { return false; }
    /// What a player reads on it.
    virtual std::string ShownText() const { return {}; }

protected:
    /// An override must call this.
    void OnCreated() override { GetRect(); }

private:
    mutable Ref<UiRect> _rect;
};

}  // namespace Engine
