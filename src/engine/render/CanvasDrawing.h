#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Color32.h"

namespace Engine {

class Camera;
class Texture;

/// A vertex of something unlit and blended: UI, sprites, lines, particles.
struct FlatVertex {
    Vector3 position{0};
    Vector2 uv{0};
    Color32 color;
};

enum class CanvasSpace {
    /// Over everything, whatever camera draws. After `localToWorld`, x and y are screen pixels.
    Overlay,
    /// In the world, seen by one camera only. Nearer models hide it.
    Camera,
    /// In the world, seen by every camera that sees its layer. Nearer models hide it.
    World,
};

/// The next `indexCount` indices of a canvas. Without a texture they are plain colour.
struct CanvasBatch {
    Ref<Engine::Texture> texture;
    uint32_t indexCount = 0;
};

/// The triangles of one canvas, drawn in order from both sides. Canvases are drawn by rising sorting order, then from
/// far to near, then as submitted. The spans must stay valid until the picture is drawn.
struct CanvasDrawing {
    CanvasSpace space = CanvasSpace::Overlay;
    /// For `CanvasSpace::Camera`.
    Ref<Camera> camera;
    int layer = 0;
    int sortingOrder = 0;
    /// Models never hide it: for labels and menus that hang in the world.
    bool isAlwaysOnTop = false;
    Matrix4 localToWorld{1};
    std::span<const FlatVertex> vertices;
    std::span<const uint32_t> indices;
    std::span<const CanvasBatch> batches;
};

}  // namespace Engine
