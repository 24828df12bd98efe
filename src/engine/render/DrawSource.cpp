/*
 * Keeps the draw sources in the order added and has them submit to one draw list.
 */
#include "engine/render/DrawSource.h"

#include "engine/core/Log.h"

namespace Engine {

void DrawSources::Add(Ref<IDrawSource> source) {
    _sources.push_back(std::move(source));
}

void DrawSources::Remove(const Ref<IDrawSource>& source) {
    std::erase(_sources, source);
}

void DrawSources::SubmitAll(DrawList& list) {
    // Entries equal to null go first, since the loop calls through each one.
    std::erase(_sources, nullptr);
    for (const Ref<IDrawSource>& source : _sources) Guarded([&] { source->Submit(list); });
}

}  // namespace Engine
