/*
 * Parses the file, then adds its template with sub-assets, and its animations last.
 */
#include "pack/importers/gltf/ImportGltf.h"

#include "pack/importers/gltf/GltfAnimation.h"

namespace Pack {

void ImportGltf(Import& import) {
    const GltfFile file(import);
    const GltfModel model(file, import);
    ImportAnimations(file, model, import);
}

}  // namespace Pack
