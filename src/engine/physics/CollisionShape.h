#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// Triangles prepared for ray and overlap tests.
class TriangleSet {
public:
    TriangleSet(const std::vector<Vector3>& positions, const std::vector<std::uint32_t>& indices);
    ~TriangleSet();

private:
    friend class PlacedShape;
    struct State;

    std::unique_ptr<State> _state;
};

/// A collider's shape as it stands in the world.
struct CollisionShape {
    enum class Kind { Box, Capsule, Triangles };

    struct Hit {
        float distance;
        Vector3 normal;
    };

    /// The nearest entry of a ray of unit direction. A ray that starts inside a box or capsule misses it.
    std::optional<Hit> Cast(const Ray& ray, float length) const;
    /// Also true when one holds the other, unless the outer one is made of triangles, which have no inside. With a
    /// `depth`, only where they go that far into each other, so that shapes that touch need not count.
    bool Overlaps(const CollisionShape& other, float depth = 0) const;
    /// As it stands once what holds it is placed by `matrix`, such as a shape of a template where an object shows it.
    CollisionShape Transformed(const Matrix4& matrix) const;

    Kind kind = Kind::Box;
    Vector3 center;
    Quaternion rotation;
    /// Box: half the size. Capsule: the radius in x and half the height, caps included, in y. Triangles: the scale.
    Vector3 size;
    const TriangleSet* triangles = nullptr;
};

}  // namespace Engine
