/*
 * Checks geometry and prepares it for drawing. The constructor and the reading of content both end
 * in Complete, which fills in a missing section list, validates, cuts a mesh without normals into
 * facets and takes the bounds. That order matters: Validate needs at least one section end, and
 * the cutting looks up vertices by indices that Validate has checked.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include "engine/render/Texture.h"

namespace Engine {
namespace {

void Validate(const MeshGeometry& mesh) {
    const auto require = [](bool isSound, const char* rule) {
        if (!isSound) throw ContentError(rule);
    };
    const size_t count = mesh.positions.size();
    for (const size_t size : {mesh.normals.size(), mesh.colors.size(), mesh.uvs.size()}) {
        require(size == 0 || size == count,
                "a mesh needs as many normals, colours and texture coordinates as positions");
    }
    // A NaN or an infinity in one component carries into the sum, and opposite infinities add up
    // to NaN, so one test covers all three.
    require(
        std::ranges::all_of(mesh.positions, [](Vector3 point) { return std::isfinite(point.x + point.y + point.z); }),
        "a position of the mesh is not a number");
    require(std::ranges::all_of(mesh.indices, [count](uint32_t index) { return index < count; }),
            "an index of the mesh names no vertex");
    // Six indices with section ends {3, 6} are two sections of one triangle each; {4, 6} fails
    // because 4 would split a triangle. Calling back() relies on Complete having filled an empty
    // list.
    require(std::ranges::is_sorted(mesh.sectionEnds) && mesh.sectionEnds.back() == mesh.indices.size() &&
                std::ranges::all_of(mesh.sectionEnds, [](uint32_t end) { return end % 3 == 0; }),
            "the indices of the mesh do not make whole triangles");
}

// Gives each index an entry of its own: {a, b, c, d} with indices {0, 1, 2, 0, 2, 3} becomes {a,
// b, c, a, c, d}. An empty list stays empty, as that means the mesh has no such data.
template <class T>
void Unshare(std::vector<T>& values, const std::vector<uint32_t>& indices) {
    if (values.empty()) return;
    std::vector<T> unshared;
    unshared.reserve(indices.size());
    for (const uint32_t index : indices) unshared.push_back(values[index]);
    values = std::move(unshared);
}

void CutIntoFacets(MeshGeometry& mesh) {
    Unshare(mesh.positions, mesh.indices);
    Unshare(mesh.colors, mesh.indices);
    Unshare(mesh.uvs, mesh.indices);
    // Renumbering has to wait until here, since the calls above look up through the old indices.
    // The section ends stay valid because the number and order of the indices do not change.
    std::iota(mesh.indices.begin(), mesh.indices.end(), 0);
    for (size_t i = 0; i < mesh.positions.size(); i += 3) {
        const Vector3 corner = mesh.positions[i];
        // All three corners get the same normal, which makes the facet flat. Corners (0, 0, 0),
        // (0, 0, 1) and (1, 0, 0) give (0, 1, 0), straight up.
        mesh.normals.insert(mesh.normals.end(), 3,
                            Normalized(glm::cross(Normalized(mesh.positions[i + 1] - corner),
                                                  Normalized(mesh.positions[i + 2] - corner))));
    }
}

Bounds BoundsOf(const std::vector<Vector3>& points) {
    if (points.empty()) return {};
    Vector3 min = points.front();
    Vector3 max = min;
    for (const Vector3& point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Bounds::FromMinMax(min, max);
}

}  // namespace

void MeshGeometry::Describe(Type<MeshGeometry>& type) {
    type.Field("positions", &MeshGeometry::positions)
        .Field("normals", &MeshGeometry::normals)
        .Field("colors", &MeshGeometry::colors)
        .Field("uvs", &MeshGeometry::uvs)
        .Field("indices", &MeshGeometry::indices)
        .Field("sectionEnds", &MeshGeometry::sectionEnds);
}

void Mesh::Describe(Type<Mesh>& type) {
    type.Field("geometry", &Mesh::_geometry).AfterRead(&Mesh::Complete);
}

Mesh::Mesh(MeshGeometry geometry) : _geometry(std::move(geometry)) {
    Complete();
}

void Mesh::Complete() {
    // Twelve indices without sections become {12}, and a mesh without indices gets {0}.
    if (_geometry.sectionEnds.empty()) _geometry.sectionEnds = {static_cast<uint32_t>(_geometry.indices.size())};
    Validate(_geometry);
    if (_geometry.normals.empty()) CutIntoFacets(_geometry);
    // Taken after the cutting, which drops positions that no index names.
    _bounds = BoundsOf(_geometry.positions);
}

const MeshGeometry& Mesh::Geometry() const {
    if (_isDrawingDataReleased) {
        throw std::logic_error("The normals, colours and texture coordinates of the mesh " + Name() +
                               " are held only by the graphics device");
    }
    return _geometry;
}

void Mesh::ReleaseDrawingData() {
    _isDrawingDataReleased = true;
    // Swapping with an empty temporary gives the memory back, where clear() would keep the
    // capacity.
    std::vector<Vector3>().swap(_geometry.normals);
    std::vector<Color32>().swap(_geometry.colors);
    std::vector<Vector2>().swap(_geometry.uvs);
}

}  // namespace Engine
