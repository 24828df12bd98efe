/*
 * Turns the polygons of one canvas into a single vertex and index list, cut into batches by
 * texture. `Begin` empties the lists, `Place` sets the transform and clip planes for what follows,
 * and a texture must be chosen before anything is painted. Shapes pass through `ConvexPolygon`,
 * which clips them in local space, and then `Emit`, which shades, transforms and appends them.
 * `_batches` and `_textures` grow and shrink together.
 */
#include "engine/ui/paint/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Global.h"
#include "engine/render/Texture.h"
#include "engine/text/GlyphAtlas.h"

namespace Engine {
namespace {

constexpr size_t kClipPlaneCount = 4;
constexpr float kSmallestScale = 1e-4f;

// Walks the edges of a convex polygon, keeps the corners inside the plane and adds a point
// wherever an edge crosses it. `result` must not be the storage behind `polygon`, since it is
// cleared first.
void KeepInside(const HalfPlane& plane, std::span<const PaintVertex> polygon, std::vector<PaintVertex>& result) {
    result.clear();
    for (size_t index = 0; index < polygon.size(); ++index) {
        const PaintVertex& from = polygon[index];
        const PaintVertex& to = polygon[(index + 1) % polygon.size()];
        const float fromDistance = plane.Distance(from.position);
        const float toDistance = plane.Distance(to.position);
        if (fromDistance >= 0) result.push_back(from);
        if ((fromDistance >= 0) == (toDistance >= 0)) continue;
        // One distance is negative and the other is not, so the divisor is never zero. Distances 3
        // and -1 give t = 0.75.
        const float t = fromDistance / (fromDistance - toDistance);
        result.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
    }
}

}  // namespace

Painter::Painter() = default;
Painter::~Painter() = default;

void Painter::Begin(float pixelsPerUnit, std::optional<float> originPixelY) {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _textures.clear();
    _canvasPixelsPerUnit = pixelsPerUnit;
    _originPixelY = originPixelY;
}

void Painter::Place(const Placement& placement) {
    _placement = placement;
    const Matrix4& matrix = placement.toCanvas;
    // Column 1 is the local y axis, so its length is the vertical scale. The lower limit keeps
    // divisions by `_pixelsPerUnit` finite when an object is scaled to nothing.
    _pixelsPerUnit = std::max(_canvasPixelsPerUnit * glm::length(Vector3(matrix[1])), kSmallestScale);
    _planes.clear();
    if (!placement.clip) return;
    for (int axis = 0; axis < 2; ++axis) {
        // Row `axis` of the matrix gives the canvas coordinate of a local point, so the canvas
        // clip becomes planes in local space and polygons can be clipped before they are
        // transformed.
        const Vector2 normal(matrix[0][axis], matrix[1][axis]);
        _planes.push_back({normal, placement.clip->Min()[axis] - matrix[3][axis]});
        _planes.push_back({-normal, matrix[3][axis] - placement.clip->Max()[axis]});
    }
}

void Painter::ClipTo(const Rect& rect) {
    Placement narrowed = _placement;
    narrowed.ClipTo(rect);
    // `Place` rebuilds the planes, so a cut set earlier is lost: clip first, then cut.
    Place(narrowed);
}

void Painter::SetCut(std::span<const HalfPlane> planes) {
    // Drops the previous cut but keeps the clip's planes, which `Place` puts first, two for each
    // axis.
    _planes.resize(_placement.clip ? kClipPlaneCount : 0);
    _planes.insert(_planes.end(), planes.begin(), planes.end());
}

bool Painter::IsPixelAligned() const {
    const Matrix4& matrix = _placement.toCanvas;
    return _originPixelY && std::abs(matrix[0][1]) < kSmallestScale && matrix[1][1] > kSmallestScale;
}

float Painter::SnapY(float y) const {
    if (!IsPixelAligned()) return y;
    // With the origin at row 0, no offset and 2 pixels per unit, y = 1.3 lies at pixel 2.6, which
    // rounds to 3, so the result is 1.5.
    const float pixel = *_originPixelY + _placement.toCanvas[3][1] * _canvasPixelsPerUnit + y * _pixelsPerUnit;
    return y + (std::round(pixel) - pixel) / _pixelsPerUnit;
}

void Painter::UseTexture(const Owned<Texture>& texture) {
    if (!_textures.empty() && _textures.back() == texture) return;
    // A batch that received no triangles is dropped, and the request is tried again against the
    // one before it. Choosing A, B, A without painting in B thus continues the first batch.
    if (!_batches.empty() && _batches.back().indexCount == 0) {
        _batches.pop_back();
        _textures.pop_back();
        UseTexture(texture);
        return;
    }
    _textures.push_back(texture);
    _batches.push_back({.texture = texture});
}

Vector2 Painter::UseWhite() {
    // White lies on the glyph page, so plain colour and text can share a batch.
    UseTexture(Global<GlyphAtlas>().Page());
    return GlyphAtlas::WhiteUv();
}

void Painter::ConvexPolygon(std::span<const PaintVertex> corners) {
    for (const HalfPlane& plane : _planes) {
        const auto isInside = [&plane](const PaintVertex& corner) { return plane.Distance(corner.position) >= 0; };
        if (std::ranges::all_of(corners, isInside)) continue;
        KeepInside(plane, corners, _scratch);
        // `corners` may still view `_clipped`, so the result is built in `_scratch` and swapped in
        // afterwards.
        std::swap(_scratch, _clipped);
        corners = _clipped;
    }
    if (corners.size() >= 3) Emit(corners);
}

void Painter::Quad(const Rect& rect, const Rect& uv, Color color, float slant, float pivotY) {
    const Vector2 min = rect.Min();
    const Vector2 max = rect.Max();
    const float bottomShift = (min.y - pivotY) * slant;
    const float topShift = (max.y - pivotY) * slant;
    ConvexPolygon(std::array<PaintVertex, 4>{{{{min.x + bottomShift, min.y}, uv.Min(), color},
                                              {{max.x + bottomShift, min.y}, {uv.Max().x, uv.y}, color},
                                              {{max.x + topShift, max.y}, uv.Max(), color},
                                              {{min.x + topShift, max.y}, {uv.x, uv.Max().y}, color}}});
}

void Painter::FillRect(const Rect& rect, Color color) {
    const Vector2 white = UseWhite();
    Quad(rect, {white.x, white.y, 0, 0}, color);
}

Color Painter::Shade(Color color) const {
    if (_placement.greyness > 0) {
        // Greying comes before the tint, so a tint still colours a grey object. Pure red at
        // greyness 0.5 becomes (0.65, 0.15, 0.15).
        const float grey = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
        color = Lerp(color, {grey, grey, grey, color.a}, _placement.greyness);
    }
    return color * _placement.tint;
}

void Painter::Emit(std::span<const PaintVertex> corners) {
    const auto first = static_cast<uint32_t>(_vertices.size());
    for (const PaintVertex& corner : corners) {
        _vertices.push_back({TransformPoint(_placement.toCanvas, Vector3(corner.position, 0)), corner.uv,
                             Color32::From(Shade(corner.color))});
    }
    // A fan around the first corner, which is correct only for convex polygons: five corners give
    // three triangles.
    for (uint32_t corner = 2; corner < corners.size(); ++corner) {
        _indices.insert(_indices.end(), {first, first + corner - 1, first + corner});
        _batches.back().indexCount += 3;
    }
}

void Painter::WriteTo(CanvasDrawing& drawing) const {
    drawing.vertices = _vertices;
    drawing.indices = _indices;
    drawing.batches = _batches;
}

}  // namespace Engine
