/*
 * Records where the object has been and submits it as a ribbon. OnLateFrame drops old points and
 * adds the current position if it has moved; Submit derives each point's width and alpha from its
 * age.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Clock.h"
#include "engine/render/DrawList.h"
#include "engine/render/FlatShapes.h"

namespace Engine {

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
    type.Base<Renderer>()
        .Field("seconds", &TrailRenderer::_seconds)
        .Field("width", &TrailRenderer::_width)
        .Field("color", &TrailRenderer::_color)
        .Operation("Clear", &TrailRenderer::Clear);
}

void TrailRenderer::Submit(DrawList& list) {
    std::vector<FlatShapes::RibbonPoint> ribbon;
    ribbon.reserve(_points.size());
    for (const Point& point : _points) {
        // Falls from 1 for a new point to 0 at _seconds: with 0.3 seconds, an age of 0.15 halves
        // both width and alpha.
        const float freshness = InverseLerp(_seconds, 0, static_cast<float>(Clock::Time() - point.time));
        ribbon.push_back({point.position, _width * freshness, _color.WithAlpha(_color.a * freshness)});
    }
    FlatShapes shapes;
    shapes.AddRibbon(ribbon, list.View());
    shapes.SubmitFor(*this, list);
}

void TrailRenderer::OnLateFrame() {
    const double now = Clock::Time();
    std::erase_if(_points, [&](const Point& point) { return now - point.time > _seconds; });
    const Vector3 position = Position();
    // An object at rest adds nothing until its last point has expired.
    if (_points.empty() || !Approximately(_points.back().position, position)) _points.push_back({position, now});
}

void TrailRenderer::OnDisabled() {
    Renderer::OnDisabled();
    // Otherwise a later trail would start from the old place.
    Clear();
}

}  // namespace Engine
