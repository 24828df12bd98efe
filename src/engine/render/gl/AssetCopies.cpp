/*
 * Uploads meshes and textures when they are first bound and keeps the device objects in maps keyed
 * by the asset's address. A mesh is uploaded once, while a texture is checked at each bind for a
 * new size or edited rows. Textures that do not keep their pixels are also looked up by content,
 * so that equal ones share one object through a weak pointer. After an upload the asset is told to
 * release its data, so everything that reads it must come before.
 */
#include "engine/render/gl/AssetCopies.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/gl/MergedMeshes.h"
#include "engine/render/gl/MeshVertex.h"
#include "engine/render/gl/Mipmaps.h"

namespace Engine::Gl {
namespace {

/// Spares a second copy of a large picture.
constexpr int kRowsPerUpload = 64;

std::vector<MeshVertex> Interleave(const MeshGeometry& geometry) {
    std::vector<MeshVertex> vertices;
    vertices.reserve(geometry.positions.size());
    for (size_t i = 0; i < geometry.positions.size(); ++i) vertices.push_back(MeshVertex::Of(geometry, i));
    return vertices;
}

// Device blends with GL_ONE for the source, so the colours must already carry their alpha.
std::vector<Color32> MultiplyAlphaIn(std::span<const Color32> pixels) {
    std::vector<Color32> result;
    result.reserve(pixels.size());
    std::ranges::transform(pixels, std::back_inserter(result), WithAlphaMultipliedIn);
    return result;
}

bool HasSmallerLevel(int width, int height) {
    return width > 1 || height > 1;
}

// Reserves storage without content for the bound texture. With mipmaps, 8 by 2 gives 8x2, 4x1, 2x1
// and 1x1; a side stops at 1 while the other goes on halving.
void AllocateLevels(const Texture& texture) {
    int width = texture.Width();
    int height = texture.Height();
    for (int level = 0;; ++level) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        if (!texture.HasMipmaps() || !HasSmallerLevel(width, height)) break;
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
    }
    const GLint wrap = texture.Wrap() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // A filter that reads mipmaps would leave a texture with a single level incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.HasMipmaps() ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
}

/// Made here rather than by the device, which on a software renderer compiles shaders for it: that took a large
/// part of the first frames.
void UploadSmallerLevels(const Texture& texture) {
    if (!HasSmallerLevel(texture.Width(), texture.Height())) return;
    // The first halving starts from the texture's own pixels, whose alpha is not multiplied in
    // yet; each later one starts from the level before.
    MipmapLevel level = HalveForMipmap(texture.Pixels(), texture.Width(), texture.Height(), true);
    for (int number = 1;; ++number) {
        glTexSubImage2D(GL_TEXTURE_2D, number, 0, 0, level.width, level.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        level.pixels.data());
        if (!HasSmallerLevel(level.width, level.height)) return;
        level = HalveForMipmap(level.pixels, level.width, level.height, false);
    }
}

}  // namespace

void AssetCopies::Bind(Mesh& mesh) {
    const auto [entry, isNew] = _meshes.try_emplace(&mesh);
    MeshCopy& copy = entry->second;
    // Bound before the uploads because the vertex array records the index buffer and the
    // attributes set below.
    glBindVertexArray(copy.array.Name());
    if (!isNew) {
        return;
    }
    copy.source = &mesh;
    Upload<MeshVertex>(GL_ARRAY_BUFFER, copy.vertices, Interleave(mesh.Geometry()), GL_STATIC_DRAW);
    Upload<uint32_t>(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh.Indices(), GL_STATIC_DRAW);
    MeshVertex::SetAttributes();
    // A mesh that MergedMeshes may take keeps its data; the others give it up now that it is
    // uploaded.
    if (!MergedMeshes::MayTake(mesh)) mesh.ReleaseDrawingData();
}

bool AssetCopies::Allocate(TextureCopy& copy, Texture& texture) {
    copy.source = &texture;
    copy.width = texture.Width();
    copy.height = texture.Height();
    copy.look.reset();
    if (!texture.KeepsPixels()) {
        const std::span<const Color32> pixels = texture.Pixels();
        const std::string_view bytes(reinterpret_cast<const char*>(pixels.data()), pixels.size_bytes());
        // Mipmaps and wrapping belong to the texture object itself, so pictures that differ in
        // them cannot share one.
        const Look look{std::hash<std::string_view>{}(bytes), copy.width, copy.height, texture.HasMipmaps(),
                        texture.Wrap() == TextureWrap::Repeat};
        std::weak_ptr<const TextureObject>& shared = _looks[look];
        copy.look = look;
        // The lock fails for a new entry as well as for one whose last picture has let go; both
        // are filled again below.
        if ((copy.object = shared.lock())) {
            glBindTexture(GL_TEXTURE_2D, copy.object->Name());
            return false;
        }
        copy.object = std::make_shared<const TextureObject>();
        shared = copy.object;
    } else {
        copy.object = std::make_shared<const TextureObject>();
    }
    glBindTexture(GL_TEXTURE_2D, copy.object->Name());
    AllocateLevels(texture);
    return true;
}

void AssetCopies::Bind(Texture& texture) {
    TextureCopy& copy = _textures[&texture];
    // Taking the rows also clears them in the texture, so this call has to upload them.
    Texture::RowRange rows = texture.TakeEditedRows();
    // A new copy has a width of -1, which no texture has, so the first bind allocates.
    if (copy.width != texture.Width() || copy.height != texture.Height() || (rows.begin < rows.end && copy.look)) {
        // A picture given new pixels stops sharing what it held, which stays for the pictures that still hold it.
        if (!Allocate(copy, texture)) {
            // The shared object already holds these pixels, so there is nothing to upload.
            texture.ReleasePixels();
            return;
        }
        // New storage has no content, so all rows are sent whichever were edited.
        rows = {0, copy.height};
    } else {
        glBindTexture(GL_TEXTURE_2D, copy.object->Name());
    }
    if (rows.begin >= rows.end) {
        return;
    }
    if (texture.HasMipmaps()) {
        rows = {0, copy.height};  // every level follows from all of the largest
    }
    const auto width = static_cast<size_t>(copy.width);
    // 150 rows go up as 64, 64 and 22, with only one strip of multiplied pixels in memory at a
    // time.
    for (int row = rows.begin; row < rows.end; row += kRowsPerUpload) {
        const int rowCount = std::min(rows.end - row, kRowsPerUpload);
        const std::vector<Color32> pixels = MultiplyAlphaIn(texture.Pixels().subspan(row * width, rowCount * width));
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, copy.width, rowCount, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    if (texture.HasMipmaps()) {
        // Reads the texture's pixels again, so it must come before their release.
        UploadSmallerLevels(texture);
    }
    texture.ReleasePixels();
}

void AssetCopies::DropDestroyed() {
    const auto isDestroyed = [](const auto& entry) { return !entry.second.source; };
    std::erase_if(_meshes, isDestroyed);
    std::erase_if(_textures, isDestroyed);
    // Swept last, because dropping a texture copy above may free the last owner of a shared
    // object.
    std::erase_if(_looks, [](const auto& entry) { return entry.second.expired(); });
}

}  // namespace Engine::Gl
