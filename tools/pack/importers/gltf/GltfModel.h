#pragma once

#include <map>
#include <set>

#include "pack/AssetKinds.h"
#include "pack/importers/gltf/GltfFile.h"

namespace Pack {

/// Adds the template that a glTF file becomes, with its meshes, materials and textures.
class GltfModel {
public:
    GltfModel(const GltfFile& file, Import& import);

    /// The names from below the root down to the node, joined with "/".
    const std::string& NodePath(int index) const;

private:
    /// Answers the asset's path. A name that is missing or taken gets a number.
    std::string AddSubAsset(const std::string& folder, const std::string& name, const char* type, Engine::Data fields);
    Engine::Data ImportNodes(const std::vector<int>& indices, const std::string& parentPath, int depth);
    Engine::Data RendererOf(const tinygltf::Node& node) const;

    const GltfFile& _file;
    Import& _import;
    std::set<std::string> _subNames;
    std::vector<std::string> _meshPaths;
    std::vector<std::string> _materialPaths;
    std::map<int, std::string> _nodePaths;
};

}  // namespace Pack
