/*
 * Gathers transformed copies of small meshes in two vectors until `UploadAndBind` sends them off
 * as one indexed mesh. `Suits` must have approved a run before its instances go to `Add`, which
 * checks nothing itself.
 */
#include "engine/render/gl/MergedMeshes.h"

namespace Engine::Gl {
namespace {

constexpr size_t kMostVerticesWorthCopying = 600;

}  // namespace

// The run must not be empty. A mesh of 24 vertices suits up to 25 instances, as 24 * 25 = 600.
bool MergedMeshes::Suits(std::span<const DrawList::Instance> run, const Surface& surface) {
    const Mesh& mesh = *run.front().mesh;
    // Blending needs its order, and foliage sways about its own origin.
    return !surface.isBlended && surface.shader != Shader::Foliage && !run.front().isMirrored && MayTake(mesh) &&
           mesh.Positions().size() * run.size() <= kMostVerticesWorthCopying;
}

// `Add` copies all indices whatever the instance's section, so a mesh of several sections would be
// drawn whole.
bool MergedMeshes::MayTake(const Mesh& mesh) {
    return mesh.Geometry().sectionEnds.size() == 1 && mesh.Positions().size() <= kMostVerticesWorthCopying;
}

void MergedMeshes::Add(const DrawList::Instance& instance) {
    const MeshGeometry& geometry = instance.mesh->Geometry();
    const glm::mat3 axes{instance.localToWorld};
    // Cofactors keep normals perpendicular under uneven scaling without a division, but change
    // their length: a scale of (2, 1, 1) gives (1, 2, 2).
    const glm::mat3 cofactors{glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1])};

    // Must come before the vertices are appended, while the size is still the index of this mesh's
    // first vertex.
    for (const uint32_t index : geometry.indices) _indices.push_back(static_cast<uint32_t>(_vertices.size()) + index);
    for (size_t i = 0; i < geometry.positions.size(); ++i) {
        MeshVertex& vertex = _vertices.emplace_back(MeshVertex::Of(geometry, i));
        vertex.position = TransformPoint(instance.localToWorld, vertex.position);
        vertex.normal = cofactors * vertex.normal;
    }
}

uint32_t MergedMeshes::UploadAndBind() {
    glBindVertexArray(_array.Name());
    Upload<MeshVertex>(GL_ARRAY_BUFFER, _vertexBuffer, _vertices, GL_STREAM_DRAW);
    Upload<uint32_t>(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer, _indices, GL_STREAM_DRAW);
    MeshVertex::SetAttributes();
    const auto count = static_cast<uint32_t>(_indices.size());
    _vertices.clear();
    _indices.clear();
    return count;
}

}  // namespace Engine::Gl
