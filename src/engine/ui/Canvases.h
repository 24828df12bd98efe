#pragma once

#include <vector>

#include "engine/render/DrawSource.h"

namespace Engine {

class Canvas;

/// The enabled canvases, in the order in which they were enabled; reached as `Global<Canvases>()`.
class Canvases : public Object, public IDrawSource {
public:
    Canvases();
    ~Canvases() override;

    void Add(Ref<Canvas> canvas) { _canvases.push_back(std::move(canvas)); }
    void Remove(const Ref<Canvas>& canvas) { std::erase(_canvases, canvas); }

    void FitAll() const;
    /// The root canvases that the player sees.
    std::vector<Ref<Canvas>> BackToFront() const;

    void Submit(DrawList& list) override;

private:
    std::vector<Ref<Canvas>> _canvases;
};

}  // namespace Engine
