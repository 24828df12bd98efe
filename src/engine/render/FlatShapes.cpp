/*
 * Builds quads and ribbons as pairs of vertices, each pair joined to the one before by two
 * triangles, and hands them over as a single flat drawing. `AddFlat` copies the spans, so the
 * shapes need not outlive the call.
 */
#include "engine/render/FlatShapes.h"

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace Engine {

void FlatShapes::AddQuad(Vector3 center, Vector3 right, Vector3 up, const Color& color) {
    // Lists the left pair, then the right, as `JoinLastPairs` expects. A uv of 0 maps to -1 and 1
    // to +1 along each axis.
    for (const Vector2& uv : {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 0}, Vector2{1, 1}}) {
        _vertices.push_back({center + right * (uv.x * 2 - 1) + up * (uv.y * 2 - 1), uv, Color32::From(color)});
    }
    JoinLastPairs();
}

void FlatShapes::AddRibbon(std::span<const RibbonPoint> points, const View& view) {
    // A single point would make `last` zero and divide by it below; no points would wrap it
    // around.
    if (points.size() < 2) return;
    const size_t last = points.size() - 1;
    for (size_t i = 0; i <= last; ++i) {
        const RibbonPoint& point = points[i];
        // Inner points take the direction between both neighbours, which smooths the bends; the
        // ends use their one neighbour.
        const Vector3 along = points[std::min(i + 1, last)].position - points[i == 0 ? 0 : i - 1].position;
        const Vector3 side = Normalized(glm::cross(view.forward, along)) * point.width / 2.0f;
        const float u = static_cast<float>(i) / static_cast<float>(last);
        _vertices.push_back({point.position - side, {u, 0}, Color32::From(point.color)});
        _vertices.push_back({point.position + side, {u, 1}, Color32::From(point.color)});
        // The first point has no partner yet, so a ribbon never joins to an earlier shape.
        if (i > 0) JoinLastPairs();
    }
}

void FlatShapes::SubmitFor(const Renderer& renderer, DrawList& list, Ref<Texture> texture) const {
    list.AddFlat({_vertices, _indices, renderer.SharedMaterial(), std::move(texture),
                  renderer.GetSceneObject()->Layer(), renderer.SortingOrder()});
}

void FlatShapes::JoinLastPairs() {
    const auto first = static_cast<uint32_t>(_vertices.size() - 4);
    for (const uint32_t corner : {0, 1, 2, 2, 1, 3}) _indices.push_back(first + corner);
}

}  // namespace Engine
