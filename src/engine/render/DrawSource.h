#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

class DrawList;

/// Anything that shows in the picture: renderers, canvases, entities.
class IDrawSource : public Interface {
public:
    /// Called for each picture that is really drawn. It must not change the scene.
    virtual void Submit(DrawList& list) = 0;
};

/// Everything that is asked to submit, in the order added; reached as `Global<DrawSources>()`.
class DrawSources {
public:
    void Add(Ref<IDrawSource> source);
    void Remove(const Ref<IDrawSource>& source);
    void SubmitAll(DrawList& list);

private:
    std::vector<Ref<IDrawSource>> _sources;
};

}  // namespace Engine
