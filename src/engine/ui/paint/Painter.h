#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/CanvasDrawing.h"
#include "engine/ui/paint/Placement.h"

namespace Engine {

struct PaintVertex {
    Vector2 position;
    Vector2 uv;
    Color color;
};

/// The points p with dot(normal, p) >= offset.
struct HalfPlane {
    Vector2 normal;
    float offset = 0;

    float Distance(Vector2 point) const { return glm::dot(normal, point) - offset; }
};

/// Collects the triangles of one canvas. Graphics paint in their own local space; the painter clips, fades and batches.
class Painter {
public:
    Painter();
    ~Painter();

    /// Starts a canvas. `originPixelY` is the screen row of the canvas's origin, if its rows are the screen's.
    void Begin(float pixelsPerUnit, std::optional<float> originPixelY);
    /// Starts a graphic.
    void Place(const Placement& placement);
    /// Until the next graphic, paints only inside a local rectangle.
    void ClipTo(const Rect& rect);
    /// Until the next call or graphic, paints only what lies inside all the planes.
    void SetCut(std::span<const HalfPlane> planes);

    /// Screen pixels to one local unit.
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    /// Whether local rows run along pixel rows, so that `SnapY` has an effect.
    bool IsPixelAligned() const;
    float SnapY(float y) const;

    void UseTexture(const Owned<Texture>& texture);
    /// For plain colour. Returns the uv that the vertices must have.
    Vector2 UseWhite();

    void ConvexPolygon(std::span<const PaintVertex> corners);
    /// `slant` moves points right by that much for each unit they lie above `pivotY`.
    void Quad(const Rect& rect, const Rect& uv, Color color, float slant = 0, float pivotY = 0);
    void FillRect(const Rect& rect, Color color);

    /// Points the drawing at what was painted. It stays valid until the next `Begin`.
    void WriteTo(CanvasDrawing& drawing) const;

private:
    Color Shade(Color color) const;
    void Emit(std::span<const PaintVertex> corners);

    std::vector<FlatVertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<CanvasBatch> _batches;
    std::vector<Owned<Texture>> _textures;

    float _canvasPixelsPerUnit = 1;
    std::optional<float> _originPixelY;
    Placement _placement;
    float _pixelsPerUnit = 1;
    /// In local space: those of the clip, then those of the cut.
    std::vector<HalfPlane> _planes;
    std::vector<PaintVertex> _clipped;
    std::vector<PaintVertex> _scratch;
};

}  // namespace Engine
