#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Color32.h"
#include "engine/scene/DataAsset.h"

namespace Engine {

/// Triangles, clockwise seen from the front: `cross(b - a, c - a)` points outward.
struct MeshGeometry {
    static void Describe(Type<MeshGeometry>& type);

    std::vector<Vector3> positions;
    /// One per position. Without them the mesh is cut into flat facets.
    std::vector<Vector3> normals;
    /// One per position, or none for white.
    std::vector<Color32> colors;
    /// One per position, or none.
    std::vector<Vector2> uvs;
    std::vector<uint32_t> indices;
    /// Where in `indices` each material's triangles end. None means one section.
    std::vector<uint32_t> sectionEnds;
};

/// A shape that does not change once it is made.
class Mesh : public DataAsset {
public:
    static void Describe(Type<Mesh>& type);

    Mesh() = default;
    explicit Mesh(MeshGeometry geometry);

    const MeshGeometry& Geometry() const { return _geometry; }
    const std::vector<Vector3>& Positions() const { return _geometry.positions; }
    const std::vector<uint32_t>& Indices() const { return _geometry.indices; }
    const Bounds& LocalBounds() const { return _bounds; }

    /// For the graphics device, once it has its own copy: drops the normals, colours and texture coordinates, which
    /// only drawing reads. Positions and indices stay for colliders.
    void ReleaseDrawingData();

private:
    /// Throws unless the lists fit each other, and works out what follows from them.
    void Complete();

    MeshGeometry _geometry;
    Bounds _bounds;
};

}  // namespace Engine
