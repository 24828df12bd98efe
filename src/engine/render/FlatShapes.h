#pragma once

#include <vector>

#include "engine/render/CanvasDrawing.h"

namespace Engine {

class DrawList;
class Renderer;
struct View;

/// Collects the quads and ribbons of one renderer.
class FlatShapes {
public:
    struct RibbonPoint {
        Vector3 position;
        float width = 0;
        Color color;
    };

    /// Shows a whole texture. `right` and `up` reach from the centre to the edges.
    void AddQuad(Vector3 center, Vector3 right, Vector3 up, const Color& color);
    /// A band through the points that faces the viewer, with u running along it.
    void AddRibbon(std::span<const RibbonPoint> points, const View& view);

    /// With the layer, material and sorting order of the renderer.
    void SubmitFor(const Renderer& renderer, DrawList& list, Ref<Texture> texture = nullptr) const;

private:
    /// Joins the last two pairs of vertices.
    void JoinLastPairs();

    std::vector<FlatVertex> _vertices;
    std::vector<uint32_t> _indices;
};

}  // namespace Engine
