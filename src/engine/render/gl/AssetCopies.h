#pragma once

#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/render/gl/GlObject.h"

namespace Engine {
class Mesh;
class Texture;
}  // namespace Engine

namespace Engine::Gl {

/// The device's copies of meshes and textures, made when they are first drawn.
class AssetCopies {
public:
    /// Binds the vertex array of the mesh.
    void Bind(Mesh& mesh);
    /// Binds the texture, with its alpha multiplied in, as the base map.
    void Bind(Texture& texture);
    /// Must come before each picture: a new asset may have the address of a destroyed one.
    void DropDestroyed();

private:
    struct MeshCopy {
        Ref<Mesh> source;
        VertexArray array;
        Buffer vertices;
        Buffer indices;
    };

    struct TextureCopy {
        Ref<Texture> source;
        TextureObject object;
        int width = -1;
        int height = -1;
    };

    std::unordered_map<const Mesh*, MeshCopy> _meshes;
    std::unordered_map<const Texture*, TextureCopy> _textures;
};

}  // namespace Engine::Gl
