#pragma once

#include "pack/importers/gltf/GltfModel.h"

namespace Pack {

/// Adds each animation of the file as a clip, `path#Name`.
void ImportAnimations(const GltfFile& file, const GltfModel& model, Import& import);

}  // namespace Pack
