#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/gl/MeshVertex.h"

namespace Engine::Gl {

/// Small meshes of one surface, such as the limbs of the characters, moved into the world by the processor so that
/// they share a draw call.
class MergedMeshes {
public:
    /// Whether copying these instances of one mesh is both right and cheaper than a call of their own.
    static bool Suits(std::span<const DrawList::Instance> run, const Surface& surface);
    /// Whether any run of the mesh may suit, which needs its whole geometry.
    static bool MayTake(const Mesh& mesh);

    bool IsEmpty() const { return _indices.empty(); }
    void Add(const DrawList::Instance& instance);
    /// Sends what was added to the device, binds it and starts over. Answers its number of indices.
    uint32_t UploadAndBind();

private:
    std::vector<MeshVertex> _vertices;
    std::vector<uint32_t> _indices;
    VertexArray _array;
    Buffer _vertexBuffer;
    Buffer _indexBuffer;
};

}  // namespace Engine::Gl
