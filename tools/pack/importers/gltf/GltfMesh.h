#pragma once

#include "engine/core/Data.h"
#include "pack/importers/gltf/GltfFile.h"

namespace Pack {

/// The fields of a `Mesh` with one section for each primitive.
Engine::Data ImportMesh(const GltfFile& file, const tinygltf::Mesh& mesh);

}  // namespace Pack
