/*
 * Walks the objects of a root canvas in drawing order, once to list what to paint and once to find
 * what the pointer hits. Walk owns the traversal and the queue of nested canvases, while its two
 * subclasses decide in Visit what to do with an object and whether to go on to its children. A
 * Placement is passed by value down the tree, so what a component changes reaches its own object
 * and those below, but not its siblings.
 */
#include "engine/ui/CanvasWalk.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {
namespace {

/// Shadows and outlines reach this far out of a rectangle.
constexpr float kOverhang = 40;

/// Visits the active objects of a root canvas from back to front: nested canvases come after all else.
class Walk {
public:
    virtual ~Walk() = default;

    void Run(const Canvas& root) {
        SceneObject& object = *root.GetSceneObject();
        Placement placement;
        // Groups above the canvas are outside the walk, so their effect is gathered here first.
        for (Ref<SceneObject> above = object.Parent(); above; above = above->Parent()) {
            const Ref<CanvasGroup> group = above->GetComponent<CanvasGroup>();
            if (group && group->IsEnabled()) group->Affect(placement);
        }
        _nested.push_back({&object, placement, 0});
        while (!_nested.empty()) {
            // The first of equal orders wins, so ties keep the order in which they were found.
            // Canvases found on the way join the queue: with orders 1 and 2 waiting, an order 5
            // found inside the first is visited after the second.
            const auto next = std::ranges::min_element(_nested, {}, &Nested::order);
            // Copied before the erase, because Visit may push to the queue and move its storage.
            const Nested nested = *next;
            _nested.erase(next);
            Visit(*nested.object, nested.placement);
        }
    }

protected:
    virtual void Visit(SceneObject& object, Placement placement) = 0;

    void VisitChildren(const SceneObject& object, const Placement& placement) {
        for (const Owned<SceneObject>& child : object.ChildrenInPlace()) {
            if (!child->IsActiveSelf()) continue;
            Placement own = placement;
            // Only transforms below the root are multiplied in; Canvas::Submit passes the root's
            // own one separately.
            own.toCanvas *= ComposeMatrix(child->LocalPosition(), child->LocalRotation(), child->LocalScale());
            const Ref<Canvas> canvas = child->GetComponent<Canvas>();
            if (!canvas) {
                Visit(*child, own);
            } else if (canvas->IsEnabled()) {
                // Dropping the clip lets a nested canvas reach outside the scrolled or masked area
                // around it. Tint and pointer state stay inherited.
                own.clip.reset();
                _nested.push_back({child.Get(), own, canvas->SortingOrder()});
            }
        }
    }

    template <class Step>
    static void ForEachUiComponent(const SceneObject& object, Step step) {
        for (const Owned<Component>& component : object.ComponentsInPlace()) {
            const auto* ui =
                component->IsActiveAndEnabled() ? dynamic_cast<const UiComponent*>(component.Get()) : nullptr;
            if (ui) step(*ui);
        }
    }

private:
    struct Nested {
        SceneObject* object;
        Placement placement;
        int order;
    };

    std::vector<Nested> _nested;
};

class PaintWalk : public Walk {
public:
    std::vector<CanvasElement> elements;

private:
    void Visit(SceneObject& object, Placement placement) override {
        // A clip spares the object that sets it, so that a list's own panel keeps its shadow.
        const std::optional<Rect> outerClip = placement.clip;
        ForEachUiComponent(object, [&](const UiComponent& component) {
            component.Affect(placement);
            component.Decorate(placement);
        });
        // Ends the whole branch, nested canvases included, since tint is handed down to them.
        if (placement.tint.a <= 0) return;
        Placement own = placement;
        own.clip = outerClip;
        Add(object, own, false);
        VisitChildren(object, placement);
        // The second pass comes after the children, so these components lie over them; canvases
        // queued below still come later.
        Add(object, own, true);
    }

    void Add(const SceneObject& object, const Placement& placement, bool overChildren) {
        ForEachUiComponent(object, [&](const UiComponent& component) {
            if (component.PaintsOverChildren() == overChildren && !IsClippedAway(component, placement)) {
                elements.push_back({&component, placement});
            }
        });
    }

    static bool IsClippedAway(const UiComponent& component, const Placement& placement) {
        const Ref<UiRect> rect = placement.clip ? component.GetComponent<UiRect>() : nullptr;
        if (!rect) return false;
        Placement overlap = placement;
        // Negative insets enlarge the rectangle: 100 by 50 is tested as 180 by 130, so a shadow
        // that still shows inside the clip is not lost with its owner.
        overlap.ClipTo(Insets{-kOverhang, -kOverhang, -kOverhang, -kOverhang}.Shrink(rect->LocalRect()));
        return overlap.clip->width <= 0 || overlap.clip->height <= 0;
    }
};

class PointerWalk : public Walk {
public:
    PointerWalk(const Canvas& canvas, Vector2 screenPoint) : _canvas(canvas), _screenPoint(screenPoint) {}

    SceneObject* target = nullptr;

private:
    void Visit(SceneObject& object, Placement placement) override {
        bool blocks = false;
        // Decorate is not called here, so a button's swell does not change what the pointer hits.
        // Alpha is not tested either.
        ForEachUiComponent(object, [&](const UiComponent& component) {
            component.Affect(placement);
            blocks = blocks || component.BlocksPointer();
        });
        // Skips the children as well, which no group below could unlock.
        if (!placement.takesPointer) return;
        // Later visits lie further in front, so the last hit replaces earlier ones.
        if ((blocks || object.GetComponent<IPointerHandler>()) && IsHit(object, placement)) target = &object;
        VisitChildren(object, placement);
    }

    bool IsHit(const SceneObject& object, const Placement& placement) const {
        const Ref<UiRect> rect = object.GetComponent<UiRect>();
        const std::optional<Vector2> local = _canvas.ScreenToLocal(_screenPoint, object.LocalToWorld());
        if (!rect || !local || !rect->LocalRect().Contains(*local)) return false;
        // The clip is in canvas space, so the local point is converted before the test.
        return !placement.clip || placement.clip->Contains(TransformPoint(placement.toCanvas, {*local, 0}));
    }

    const Canvas& _canvas;
    Vector2 _screenPoint;
};

}  // namespace

std::vector<CanvasElement> ElementsToPaint(const Canvas& canvas) {
    PaintWalk walk;
    walk.Run(canvas);
    // A member of a local is not moved by a plain return, so without std::move the list would be
    // copied.
    return std::move(walk.elements);
}

SceneObject* FindPointerTarget(const Canvas& canvas, Vector2 screenPoint) {
    PointerWalk walk(canvas, screenPoint);
    walk.Run(canvas);
    return walk.target;
}

}  // namespace Engine
