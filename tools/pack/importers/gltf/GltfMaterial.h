#pragma once

#include "engine/core/Data.h"
#include "pack/importers/gltf/GltfFile.h"

namespace Pack {

/// The fields of a `Material`. `texturePaths` are the asset paths of the file's textures.
Engine::Data ImportMaterial(const GltfFile& file, const tinygltf::Material& material,
                            const std::vector<std::string>& texturePaths);

/// The fields of a `Sprite`.
Engine::Data ImportTexture(const GltfFile& file, const tinygltf::Texture& texture);

}  // namespace Pack
