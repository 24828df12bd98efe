#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// Shows a band along the way that its object has just come, thinning and fading toward its end.
class TrailRenderer : public Renderer {
public:
    static void Describe(Type<TrailRenderer>& type);

    /// Forgets the way so far, as being disabled does.
    void Clear() { _points.clear(); }
    size_t PointCount() const { return _points.size(); }

    void Submit(DrawList& list) override;

protected:
    void OnLateFrame() override;
    void OnDisabled() override;

private:
    struct Point {
        Vector3 position;
        double time = 0;
    };

    float _seconds = 0.3f;
    float _width = 0.4f;
    Color _color = Color::White();
    /// Oldest first.
    std::vector<Point> _points;
};

}  // namespace Engine
