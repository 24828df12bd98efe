#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/render/DrawList.h"
#include "engine/render/DrawStats.h"
#include "engine/render/gl/AssetCopies.h"
#include "engine/render/gl/DrawingVariants.h"
#include "engine/render/gl/MergedMeshes.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/ShaderSources.h"

namespace Engine::Gl {

/// Draws mesh instances into the bound target, neighbours of the same mesh and surface in one call, and the small
/// meshes of a surface in another.
class MeshPainter {
public:
    enum class Pass { ShadowMap, WithShadows, WithoutShadows };

    MeshPainter(AssetCopies& assets, DrawStats& stats) : _assets(assets), _stats(stats) {}

    void Draw(std::span<const DrawList::Instance> instances, std::span<const Surface> surfaces, Pass pass);
    /// Draws one triangle of the variant into the bound target, so that the driver compiles it before a mesh needs it.
    void Prepare(const DrawingVariant& variant);

    /// Those drawn or prepared so far, with how often each was taken up for drawing; preparing one does not count.
    const std::map<DrawingVariant, uint64_t>& Uses() const { return _uses; }

private:
    void Use(const Surface& surface, Pass pass);
    const Program::Locations& Use(const DrawingVariant& variant, uint64_t uses);
    void DrawRun(const DrawList::Instance& instance, size_t firstInstance, size_t instanceCount);
    void DrawMerged(size_t identityInstance);
    void DrawBound(uint32_t firstIndex, uint32_t indexCount, size_t firstInstance, size_t instanceCount);

    AssetCopies& _assets;
    DrawStats& _stats;
    ProgramVariants _programs{kMeshSource};
    Buffer _instanceRows;
    MergedMeshes _merged;
    std::map<DrawingVariant, uint64_t> _uses;
    /// The one that `Prepare` draws, made when it is first needed.
    struct Triangle {
        VertexArray array;
        Buffer vertices;
        Buffer indices;
    };
    std::unique_ptr<Triangle> _triangle;
};

/// Draws flat batches into the bound target, joining those that follow each other and look alike.
class FlatPainter {
public:
    FlatPainter(AssetCopies& assets, DrawStats& stats);

    void SetTriangles(const DrawList& list);
    /// `Flush` must follow before anything else is drawn.
    void Add(const DrawList::FlatBatch& batch, const Matrix4& transform);
    void Flush();

private:
    AssetCopies& _assets;
    DrawStats& _stats;
    ProgramVariants _programs{kFlatSource};
    VertexArray _array;
    Buffer _vertices;
    Buffer _indices;
    DrawList::FlatBatch _pending;
    Matrix4 _transform{1};
};

}  // namespace Engine::Gl
