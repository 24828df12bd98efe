/*
 * Answers questions about all canvases together and runs the UI's steps of the frame. The
 * questions walk the canvases' back-to-front list, in reverse where the frontmost must win.
 */
#include "engine/ui/Ui.h"

#include <ranges>

#include "engine/core/Global.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerRouter.h"

namespace Engine::Ui {

Ref<SceneObject> ObjectAt(Vector2 screenPoint) {
    const std::vector<Ref<Canvas>> canvases = Global<Canvases>().BackToFront();
    for (const Ref<Canvas>& canvas : canvases | std::views::reverse) {
        if (SceneObject* target = FindPointerTarget(*canvas, screenPoint)) return target;
    }
    return nullptr;
}

bool IsOverUi(Vector2 screenPoint) {
    return ObjectAt(screenPoint) != nullptr;
}

bool TakesPress(Vector2 screenPoint) {
    return IsOverUi(screenPoint) || Global<PointerRouter>().SwallowsPress();
}

std::optional<Vector2> ScreenPositionOf(const Ref<SceneObject>& object) {
    const Ref<Canvas> canvas = Canvas::RootOf(object);
    if (!canvas) return std::nullopt;
    const Ref<UiRect> rect = object->GetComponent<UiRect>();
    // An object on a canvas but without a rectangle of its own is represented by its position.
    return rect ? rect->LocalToScreen(rect->LocalRect().Center()) : canvas->WorldToScreen(object->Position());
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Ref<Canvas>& canvas : Global<Canvases>().BackToFront()) {
        for (const CanvasElement& element : ElementsToPaint(*canvas)) {
            if (std::string text = element.component->ShownText(); !text.empty()) texts.push_back(std::move(text));
        }
    }
    return texts;
}

void DispatchPointerEvents() {
    Global<PointerRouter>().Dispatch();
    // Keys come second, so they act on the UI as the pointer handlers have left it.
    Button::DispatchKeys();
}

void UpdateLayout() {
    // Fitting comes first, because a rectangle that changes marks its layout dirty, and such
    // layouts then run in the same call.
    Global<Canvases>().FitAll();
    RunDueLayouts();
}

}  // namespace Engine::Ui
