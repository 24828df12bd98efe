/*
 * Keeps the list of enabled canvases, fits them, sorts them for input and submits the roots for
 * drawing. It registers itself as a draw source for as long as it lives.
 */
#include "engine/ui/Canvases.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace Engine {

Canvases::Canvases() {
    Global<DrawSources>().Add(this);
}

Canvases::~Canvases() {
    Global<DrawSources>().Remove(this);
}

void Canvases::FitAll() const {
    // Loops over a copy, so that a canvas added or removed during a Fit cannot upset the
    // iteration.
    for (const Ref<Canvas>& canvas : std::vector(_canvases)) {
        if (canvas) Guarded([&] { canvas->Fit(); });
    }
}

std::vector<Ref<Canvas>> Canvases::BackToFront() const {
    std::vector<Ref<Canvas>> shown = _canvases;
    std::erase_if(shown,
                  [](const Ref<Canvas>& canvas) { return !canvas || !canvas->IsRoot() || !canvas->IsOnScreen(); });
    std::ranges::stable_sort(shown, {}, [](const Ref<Canvas>& canvas) {
        // Camera::Current() exists here, because IsOnScreen has dropped non-overlay canvases
        // without it.
        const float distance = canvas->IsOverlay() ? 0 : Camera::Current()->WorldToScreenPoint(canvas->Position()).z;
        // Overlays come last, then higher orders; at equal order the farther canvas comes first.
        return std::tuple(canvas->IsOverlay(), canvas->SortingOrder(), -distance);
    });
    return shown;
}

void Canvases::Submit(DrawList& list) {
    for (const Ref<Canvas>& canvas : _canvases) {
        // Nested canvases are painted by their root's walk, so submitting them here would draw
        // them twice.
        if (canvas && canvas->IsRoot()) Guarded([&] { canvas->Submit(list); });
    }
}

}  // namespace Engine
