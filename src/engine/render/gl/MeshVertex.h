#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/gl/GlObject.h"

namespace Engine::Gl {

/// A vertex of a mesh as the device stores it.
struct MeshVertex {
    static MeshVertex Of(const MeshGeometry& geometry, size_t index) {
        return {geometry.positions[index], geometry.normals[index],
                geometry.colors.empty() ? Color32{} : geometry.colors[index],
                geometry.uvs.empty() ? Vector2{0} : geometry.uvs[index]};
    }

    /// Lets the bound vertex array read these from the bound buffer.
    static void SetAttributes() {
        SetAttribute(kPosition, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
        SetAttribute(kNormal, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
        SetAttribute(kColor, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, color));
        SetAttribute(kUv, 2, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    }

    Vector3 position;
    Vector3 normal;
    Color32 color;
    Vector2 uv;
};

}  // namespace Engine::Gl
