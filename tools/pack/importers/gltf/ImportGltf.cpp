#include "pack/importers/gltf/ImportGltf.h"

#include "pack/importers/gltf/GltfModel.h"

namespace Pack {

void ImportGltf(Import& import) {
    const GltfFile file(import);
    const GltfModel model(file, import);
}

}  // namespace Pack
