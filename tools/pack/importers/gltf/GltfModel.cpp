/*
 * Imports textures, materials and meshes as sub-assets, then turns the node tree of one scene into
 * a template. Each stage records asset paths by glTF index, and the next looks them up, so the
 * order in the constructor matters. `ImportNodes` walks the tree depth first, placing each node in
 * the engine's mirrored space and noting its path. `NodePath` answers from those notes once
 * construction is over.
 */
#include "pack/importers/gltf/GltfModel.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "pack/importers/gltf/GltfMaterial.h"
#include "pack/importers/gltf/GltfMesh.h"

namespace Pack {
namespace {

using namespace Engine;

// Bounds the recursion in `ImportNodes`. Root nodes are at depth 0, so depth 100 still passes and
// 101 fails.
constexpr int kDeepestNesting = 100;

/// In glTF's own space.
struct Placement {
    glm::dvec3 translation{0};
    // The real part comes first, so this is no rotation.
    glm::dquat rotation{1, 0, 0, 0};
    glm::dvec3 scale{1};
};

// Splits a matrix into its last column, the lengths of its axes and the rotation that remains once
// these are divided out.
Placement Decompose(const glm::dmat4& matrix) {
    Placement placement{.translation = matrix[3]};
    glm::dmat3 axes{matrix};
    const double determinant = glm::determinant(axes);
    for (int i = 0; i < 3; ++i) placement.scale[i] = glm::length(axes[i]);
    // A flattened axis has no direction, and dividing by its length could be a division by zero.
    // The scale is kept and the rotation stays none.
    if (determinant == 0) return placement;
    // A quaternion cannot mirror, so the sign goes to one axis. A diagonal of 2, -3, 4 becomes the
    // scale -2, 3, 4 with a half turn about Z, which multiplies back to the same matrix.
    if (determinant < 0) placement.scale.x *= -1;
    for (int i = 0; i < 3; ++i) axes[i] /= placement.scale[i];
    placement.rotation = glm::quat_cast(axes);
    return placement;
}

Placement PlacementOf(const GltfFile& file, const tinygltf::Node& node) {
    // Absent numbers are fine and leave the default; a wrong count is not, since the `glm` readers
    // below take a fixed number from the pointer.
    const auto has = [&](const std::vector<double>& numbers, size_t count) {
        if (!numbers.empty() && numbers.size() != count)
            file.Fail("the placement of node '" + node.name + "' is malformed");
        return !numbers.empty();
    };
    // A matrix wins over separate values. Both glTF and `glm` store it by columns, so it needs no
    // transposing.
    if (has(node.matrix, 16)) return Decompose(glm::make_mat4(node.matrix.data()));
    Placement placement;
    if (has(node.translation, 3)) placement.translation = glm::make_vec3(node.translation.data());
    if (has(node.rotation, 4))
        placement.rotation = {node.rotation[3], node.rotation[0], node.rotation[1], node.rotation[2]};
    if (has(node.scale, 3)) placement.scale = glm::make_vec3(node.scale.data());
    return placement;
}

Data ObjectAt(const std::string& name, const Placement& placement) {
    const Vector3 position = MirrorVector({placement.translation, 1});
    const glm::dquat& turn = placement.rotation;
    const Quaternion rotation = MirrorRotation({turn.x, turn.y, turn.z, turn.w});
    // The scale is not mirrored: flipping X before and after scaling along the axes cancels out.
    const Vector3 scale = placement.scale;
    return Data::Map({{"name", name},
                      {"position", Data::List({position.x, position.y, position.z})},
                      {"rotation", Data::List({rotation.x, rotation.y, rotation.z, rotation.w})},
                      {"scale", Data::List({scale.x, scale.y, scale.z})}});
}

}  // namespace

GltfModel::GltfModel(const GltfFile& file, Import& import) : _file(file), _import(import) {
    const tinygltf::Model& model = file.Model();
    // One path for each texture, in the file's order, so that a glTF texture index can be used on
    // it directly. `_materialPaths` and `_meshPaths` follow the same rule.
    std::vector<std::string> texturePaths;
    for (const tinygltf::Texture& texture : model.textures)
        texturePaths.push_back(AddSubAsset("texture", texture.name, "Sprite", ImportTexture(file, texture)));
    for (const tinygltf::Material& material : model.materials) {
        _materialPaths.push_back(
            AddSubAsset("material", material.name, "Material", ImportMaterial(file, material, texturePaths)));
    }
    for (const tinygltf::Mesh& mesh : model.meshes)
        _meshPaths.push_back(AddSubAsset("mesh", mesh.name, "Mesh", ImportMesh(file, mesh)));

    // The default scene is -1 if the file names none, and the first is taken then. A file without
    // scenes fails here.
    const tinygltf::Scene& scene = file.At(model.scenes, std::max(model.defaultScene, 0), "scene");
    import.AddTemplate("", Data::Map({{"children", ImportNodes(scene.nodes, "", 0)}}));
}

const std::string& GltfModel::NodePath(int index) const {
    const auto found = _nodePaths.find(index);
    if (found == _nodePaths.end()) _file.Fail("node " + std::to_string(index) + " is not in the scene");
    return found->second;
}

std::string GltfModel::AddSubAsset(const std::string& folder, const std::string& name, const char* type, Data fields) {
    const std::string wanted = folder + "/" + name;
    // The first nameless mesh becomes "mesh/1" and the next "mesh/2", while a second "Rock"
    // becomes "mesh/Rock2". The insertion in the loop's condition both tests a name and claims it.
    std::string subName = name.empty() ? wanted + "1" : wanted;
    for (int number = 2; !_subNames.insert(subName).second; ++number) subName = wanted + std::to_string(number);
    return _import.AddAsset(subName, type, std::move(fields));
}

Data GltfModel::ImportNodes(const std::vector<int>& indices, const std::string& parentPath, int depth) {
    if (depth > kDeepestNesting) _file.Fail("the nodes are nested too deeply");
    Data objects = Data::List();
    for (const int index : indices) {
        const tinygltf::Node& node = _file.At(_file.Model().nodes, index, "node");
        const std::string name = node.name.empty() ? "Node" + std::to_string(index) : node.name;
        // Each node may be met once. This also ends a cycle, since the node that closes it is
        // already recorded.
        if (!_nodePaths.emplace(index, parentPath + name).second)
            _file.Fail("node '" + name + "' has more than one parent");

        Data& object = objects.Append(ObjectAt(name, PlacementOf(_file, node)));
        if (node.mesh >= 0) object.Set("MeshRenderer", RendererOf(node));
        if (!node.children.empty())
            object.Set("children", ImportNodes(node.children, parentPath + name + "/", depth + 1));
    }
    return objects;
}

Data GltfModel::RendererOf(const tinygltf::Node& node) const {
    Data materials = Data::List();
    // One material for each primitive, in the order in which `ImportMesh` makes the sections.
    for (const tinygltf::Primitive& primitive : _file.At(_file.Model().meshes, node.mesh, "mesh").primitives) {
        materials.Append(primitive.material >= 0 ? Data(_file.At(_materialPaths, primitive.material, "material"))
                                                 : Data::Map({{"asset", "Material"}}));
    }
    // `_meshPaths` has one path for each mesh, so the index that `At` checked above is valid here
    // too.
    Data renderer = Data::Map({{"mesh", _meshPaths[node.mesh]}, {"materials", std::move(materials)}});
    // Both fields are written only when they differ from the usual.
    if (!ExtraFlag(node.extras, "castShadows", true)) renderer.Set("castsShadows", false);
    if (ExtraFlag(node.extras, "hidden", false)) renderer.Set("enabled", false);
    return renderer;
}

}  // namespace Pack
