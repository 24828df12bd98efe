#pragma once

#include <memory>
#include <optional>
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

    /// What a picture that gave its pixels away holds, so that equal pictures share one copy.
    struct Look {
        size_t pixelHash = 0;
        int width = 0;
        int height = 0;
        bool hasMipmaps = false;
        bool repeats = false;
        bool operator==(const Look&) const = default;
    };
    struct LookHash {
        size_t operator()(const Look& look) const { return look.pixelHash; }
    };

    struct TextureCopy {
        Ref<Texture> source;
        std::shared_ptr<const TextureObject> object;
        int width = -1;
        int height = -1;
        /// Set while others may share the object.
        std::optional<Look> look;
    };

    /// Makes the texture's own copy, or finds an equal one to share; answers whether it needs its pixels.
    bool Allocate(TextureCopy& copy, Texture& texture);

    std::unordered_map<const Mesh*, MeshCopy> _meshes;
    std::unordered_map<const Texture*, TextureCopy> _textures;
    std::unordered_map<Look, std::weak_ptr<const TextureObject>, LookHash> _looks;
};

}  // namespace Engine::Gl
