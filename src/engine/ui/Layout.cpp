/*
 * Gathers the trees whose layout is out of date and lays each out from the top down.
 * MarkLayoutDirty climbs from a changed object to the topmost one that the change can affect and
 * queues it once. RunDueLayouts empties the queue, and RunTree fits, arranges and then descends
 * into the children. Item is what the layouts ask for the size of a child, with the same rules for
 * all of them.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutItem.h"

namespace Engine {
namespace {

/// Layouts that keep disturbing each other go on in the next frame.
constexpr int kMostRounds = 8;

struct DueLayouts {
    std::vector<Ref<SceneObject>> roots;
    bool isRunning = false;
    int runCount = 0;
};

// A disabled component counts as absent.
template <class T>
Ref<T> EnabledComponent(const SceneObject& object) {
    const Ref<T> component = object.GetComponent<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

// A child with a canvas of its own is left out, even if that canvas is disabled.
bool TakesPart(const SceneObject& child) {
    const Ref<LayoutItem> settings = EnabledComponent<LayoutItem>(child);
    return child.IsActiveSelf() && !(settings && settings->IsIgnored()) && !child.GetComponent<Canvas>();
}

bool IsPlacedByParent(const SceneObject& object) {
    return object.Parent() && EnabledComponent<Layout>(*object.Parent()) && TakesPart(object);
}

void RunTree(const Ref<SceneObject>& object) {
    if (!object || !object->IsActiveInHierarchy()) return;
    // Where a parent's layout places the object, that layout has already taken the fitted size
    // into account, and fitting again would overwrite what it set.
    if (const Ref<FitToContent> fit = EnabledComponent<FitToContent>(*object); fit && !IsPlacedByParent(*object))
        fit->Apply();
    // Held as owned while Arrange runs. The object is tested again afterwards, in case it was
    // destroyed meanwhile.
    const Owned<Layout> layout(EnabledComponent<Layout>(*object));
    if (!layout) return;
    layout->Arrange();
    if (!object) return;
    for (const Ref<SceneObject>& child : object->Children()) RunTree(child);
}

}  // namespace

Layout::Item::Item(Ref<UiRect> rect)
    : _rect(std::move(rect)),
      _settings(EnabledComponent<LayoutItem>(*_rect->GetSceneObject())),
      _fit(EnabledComponent<FitToContent>(*_rect->GetSceneObject())) {}

std::optional<float> Layout::Item::FixedSize(Axis axis) const {
    if (_settings && _settings->PreferredSize(axis)) return _settings->PreferredSize(axis);
    // This comes before the rectangle's own size, which on a fitted axis is merely the result of
    // the last fit. Taken as fixed, it would keep the child from ever following its content.
    if (_fit && _fit->Fits(axis)) return std::nullopt;
    const float own = _rect->OwnSize(axis);
    return own > 0 ? std::optional(own) : std::nullopt;
}

bool Layout::Item::IsSized(Axis axis) const {
    return FixedSize(axis) || (_fit && _fit->Fits(axis));
}

float Layout::Item::Flex() const {
    return _settings ? _settings->Flex() : 0;
}

float Layout::Item::Width() const {
    if (const auto fixed = FixedSize(Axis::Horizontal)) return *fixed;
    if (_fit) return _fit->Width();
    const Ref<IMeasurable> content = _rect->GetComponent<IMeasurable>();
    return content ? content->MeasureWidth() : 0;
}

float Layout::Item::Height(float width) const {
    if (const auto fixed = FixedSize(Axis::Vertical)) return *fixed;
    if (_fit) return _fit->Height(width);
    const Ref<IMeasurable> content = _rect->GetComponent<IMeasurable>();
    const float height = content ? content->MeasureHeight(width) : 0;
    // The limit applies to measured content only, not to a fixed or a fitted height.
    return _settings ? std::min(height, _settings->MaxHeight()) : height;
}

std::vector<Layout::Item> Layout::Items() const {
    std::vector<Item> items;
    for (const Ref<SceneObject>& child : GetSceneObject()->Children()) {
        if (TakesPart(*child)) items.emplace_back(UiRect::Of(child));
    }
    return items;
}

void Layout::OnEnabled() {
    MarkLayoutDirty(GetSceneObject());
}

void Layout::OnChildrenChanged() {
    MarkLayoutDirty(GetSceneObject());
}

void MarkLayoutDirty(const Ref<SceneObject>& object) {
    if (!object || !object->IsActiveInHierarchy()) return;
    // A child's size can move its siblings and change its parent's size, so the run has to start
    // above every layout that places it.
    Ref<SceneObject> root = object;
    while (IsPlacedByParent(*root)) root = root->Parent();
    if (!EnabledComponent<Layout>(*root) && !EnabledComponent<FitToContent>(*root)) return;
    auto& roots = Global<DueLayouts>().roots;
    if (std::ranges::find(roots, root) == roots.end()) roots.push_back(root);
}

void RunDueLayouts() {
    auto& due = Global<DueLayouts>();
    // A call from within a running layout returns at once; what it wanted done is in the queue and
    // is reached by the outer loop.
    if (std::exchange(due.isRunning, true)) return;
    for (int round = 0; round < kMostRounds && !due.roots.empty(); ++round) {
        // The queue is swapped for an empty one first, so that trees marked during this round wait
        // for the next one instead of changing the list being walked. What is left after the last
        // round stays queued for the next call.
        for (const Ref<SceneObject>& root : std::exchange(due.roots, {})) {
            ++due.runCount;
            Guarded([&] { RunTree(root); });
        }
    }
    due.isRunning = false;
}

int LayoutRunCount() {
    return Global<DueLayouts>().runCount;
}

}  // namespace Engine
