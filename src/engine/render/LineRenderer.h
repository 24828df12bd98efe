#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// Shows a band through points of the world, in the colour of its material.
class LineRenderer : public Renderer {
public:
    static void Describe(Type<LineRenderer>& type);

    const std::vector<Vector3>& Points() const { return _points; }
    void SetPoints(std::vector<Vector3> points) { _points = std::move(points); }

    void Submit(DrawList& list) override;

private:
    std::vector<Vector3> _points;
    float _width = 0.2f;
};

}  // namespace Engine
