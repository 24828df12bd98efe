/*
 * Joins the triangle primitives of a glTF mesh into one geometry with a section for each.
 * `ReadPrimitive` converts a primitive to the engine's axes, winding and texture origin, a
 * temporary `Mesh` validates it, and `AppendSection` adds it to the whole. The order of primitives
 * is kept, since renderers list their materials in the same order.
 */
#include "pack/importers/gltf/GltfMesh.h"

#include <numeric>

#include "engine/render/Mesh.h"

namespace Pack {
namespace {

using namespace Engine;

// A primitive without indices uses its vertices in order, so they are numbered from 0. Swapping
// the last two corners makes 0, 1, 2 into 0, 2, 1. One or two indices left over at the end stay as
// they are.
std::vector<uint32_t> ReadIndices(const GltfFile& file, const tinygltf::Primitive& primitive, size_t vertexCount) {
    std::vector<uint32_t> indices;
    if (primitive.indices < 0) {
        indices.resize(vertexCount);
        std::iota(indices.begin(), indices.end(), 0);
    } else {
        for (const glm::dvec4& index : file.ReadAccessor(primitive.indices)) indices.push_back(TruncateToInt(index.x));
    }
    // Mirroring turns the triangles inside out.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    return indices;
}

MeshGeometry ReadPrimitive(const GltfFile& file, const tinygltf::Primitive& primitive) {
    // An absent attribute gives an empty list, which the later steps take as "has none".
    const auto attribute = [&](const char* name) {
        const auto found = primitive.attributes.find(name);
        return found != primitive.attributes.end() ? file.ReadAccessor(found->second) : std::vector<glm::dvec4>();
    };
    MeshGeometry geometry;
    for (const glm::dvec4& position : attribute("POSITION")) geometry.positions.push_back(MirrorVector(position));
    for (const glm::dvec4& normal : attribute("NORMAL")) geometry.normals.push_back(MirrorVector(normal));
    for (const glm::dvec4& color : attribute("COLOR_0")) geometry.colors.push_back(Color32::From(FromLinear(color)));
    // V runs down from the top in glTF and is turned round here: 0.25 becomes 0.75.
    for (const glm::dvec4& uv : attribute("TEXCOORD_0")) geometry.uvs.emplace_back(uv.x, 1 - uv.y);
    // Comes after the positions because their number is needed when there are no indices.
    geometry.indices = ReadIndices(file, primitive, geometry.positions.size());
    return geometry;
}

/// Vertices before `first` that had no such values get the default.
template <class T>
void AppendAt(size_t first, std::vector<T>& values, const std::vector<T>& more, size_t count) {
    // If no section so far has such values, the list stays empty instead of being filled with
    // defaults.
    if (values.empty() && more.empty()) return;
    // Say 4 vertices without colours are followed by 3 with them: the list grows to 4 defaults,
    // then takes the 3. Had the new section none, the last resize would fill its places instead.
    values.resize(first);
    values.insert(values.end(), more.begin(), more.end());
    values.resize(first + count);
}

void AppendSection(MeshGeometry& whole, const MeshGeometry& section) {
    // Must be taken before the positions are appended, since every list and index below is placed
    // by it.
    const size_t first = whole.positions.size();
    const size_t count = section.positions.size();
    AppendAt(first, whole.positions, section.positions, count);
    AppendAt(first, whole.normals, section.normals, count);
    AppendAt(first, whole.colors, section.colors, count);
    AppendAt(first, whole.uvs, section.uvs, count);
    // Indices count from the section's own first vertex, so they are moved up: after 4 earlier
    // vertices, index 2 becomes 6.
    for (const uint32_t index : section.indices) whole.indices.push_back(static_cast<uint32_t>(first) + index);
    // A running total, not a length: two sections of 6 indices each give 6 and 12.
    whole.sectionEnds.push_back(static_cast<uint32_t>(whole.indices.size()));
}

}  // namespace

Data ImportMesh(const GltfFile& file, const tinygltf::Mesh& mesh) {
    const auto fail = [&](const std::string& message) { file.Fail("mesh '" + mesh.name + "': " + message); };
    MeshGeometry whole;
    for (const tinygltf::Primitive& primitive : mesh.primitives) {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES) fail("only lists of triangles are supported");
        if (!primitive.targets.empty()) fail("morph targets are not supported");
        // Each primitive passes through a `Mesh` of its own before joining. Once joined, one
        // without normals would have been padded with defaults beside one that has them.
        MeshGeometry section = ReadPrimitive(file, primitive);
        if (section.positions.empty()) fail("a primitive has no positions");
        try {
            // A mesh checks its geometry, and gives it normals if it has none.
            AppendSection(whole, MakeOwned<Mesh>(std::move(section))->Geometry());
        } catch (const ContentError& error) {
            // Thrown again so that the message names the mesh.
            fail(error.what());
        }
    }
    return Data::Map({{"geometry", Data::Map({{"positions", Data::Packed(whole.positions)},
                                              {"normals", Data::Packed(whole.normals)},
                                              {"colors", Data::Packed(whole.colors)},
                                              {"uvs", Data::Packed(whole.uvs)},
                                              {"indices", Data::Packed(whole.indices)},
                                              {"sectionEnds", Data::Packed(whole.sectionEnds)}})}});
}

}  // namespace Pack
