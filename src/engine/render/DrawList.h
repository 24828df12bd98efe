#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/CanvasDrawing.h"
#include "engine/render/Surface.h"
#include "engine/render/View.h"

namespace Engine {

class Mesh;

struct MeshDrawing {
    Engine::Mesh& mesh;
    /// One per section; the last serves the remaining sections.
    std::span<const Ref<Material>> materials;
    Matrix4 localToWorld{1};
    int layer = 0;
    int sortingOrder = 0;
    bool castsShadows = true;
};

/// Unlit, blended triangles in world space, drawn in order from both sides.
struct FlatDrawing {
    std::span<const FlatVertex> vertices;
    std::span<const uint32_t> indices;
    /// Optional. Gives a tint, additive blending, and the texture where `texture` is empty.
    Ref<Engine::Material> material;
    Ref<Engine::Texture> texture;
    int layer = 0;
    int sortingOrder = 0;
};

/// Everything in one picture. Draw sources add to it, and the graphics device draws it.
class DrawList {
public:
    /// One section of a mesh in one place.
    struct Instance {
        Mesh* mesh = nullptr;
        uint32_t section = 0;
        /// Indexes `Surfaces()`.
        uint32_t surface = 0;
        Matrix4 localToWorld{1};
        Bounds bounds;
        /// A mirroring transform turns the triangles inside out.
        bool isMirrored = false;
    };

    /// A range of `FlatIndices()`.
    struct FlatBatch {
        Texture* texture = nullptr;
        bool isAdditive = false;
        bool testsDepth = true;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    /// Something drawn over what is behind it: a mesh instance, or else a flat batch.
    struct Blended {
        Instance instance;
        FlatBatch flat;
        int sortingOrder = 0;
        float depth = 0;
        float farthestDepth = 0;
        bool isCameraCanvas = false;
    };

    explicit DrawList(const Engine::View& view) : _view(view) {}

    const Engine::View& View() const { return _view; }

    void AddMesh(const MeshDrawing& drawing);
    void AddFlat(const FlatDrawing& drawing);
    void AddCanvas(const CanvasDrawing& canvas);

    /// Puts everything in drawing order. Nothing is added afterwards.
    void Sort();

    std::span<const Surface> Surfaces() const { return _surfaces; }
    /// Instances that can share a draw call are neighbours, here and among the shadow casters.
    std::span<const Instance> Opaque() const { return _opaque; }
    /// Also those out of view, whose shadows may fall into it.
    std::span<const Instance> ShadowCasters() const { return _shadowCasters; }
    /// Blended things that a model may hide.
    std::span<const Blended> AmongModels() const { return std::span{_blended}.first(_firstInFront); }
    /// Flat things that nothing can hide. They need no depth, so they are drawn at the screen's own resolution.
    std::span<const Blended> InFront() const { return std::span{_blended}.subspan(_firstInFront); }
    /// In screen pixels.
    std::span<const Blended> Overlay() const { return _overlay; }
    std::span<const FlatVertex> FlatVertices() const { return _flatVertices; }
    std::span<const uint32_t> FlatIndices() const { return _flatIndices; }

private:
    uint32_t SurfaceIndexOf(const Material& material);
    /// Answers where the indices begin.
    uint32_t AppendTriangles(std::span<const FlatVertex> vertices, std::span<const uint32_t> indices);
    /// An item at the depth of the last `vertexCount` flat vertices.
    Blended PlaceLastVertices(size_t vertexCount, int sortingOrder) const;

    Engine::View _view;
    std::vector<Surface> _surfaces;
    std::unordered_map<const Material*, uint32_t> _surfaceOfMaterial;
    std::vector<Instance> _opaque;
    std::vector<Instance> _shadowCasters;
    std::vector<Blended> _blended;
    size_t _firstInFront = 0;
    std::vector<Blended> _overlay;
    std::vector<FlatVertex> _flatVertices;
    std::vector<uint32_t> _flatIndices;
};

}  // namespace Engine
