/*
 * Rebuilds the ribbon at each Submit from the stored points and the view of that list, so nothing
 * is kept from one picture to the next.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/FlatShapes.h"

namespace Engine {

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Base<Renderer>().Field("points", &LineRenderer::_points).Field("width", &LineRenderer::_width);
}

void LineRenderer::Submit(DrawList& list) {
    std::vector<FlatShapes::RibbonPoint> ribbon;
    ribbon.reserve(_points.size());
    // White vertices leave the colour to the material.
    for (const Vector3& point : _points) ribbon.push_back({point, _width, Color::White()});
    FlatShapes shapes;
    shapes.AddRibbon(ribbon, list.View());
    shapes.SubmitFor(*this, list);
}

}  // namespace Engine
