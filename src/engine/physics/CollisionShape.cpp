/*
 * Answers ray and overlap questions about single shapes, mostly through Bullet. Cast and Overlaps
 * wrap a CollisionShape in a PlacedShape, a Bullet object that lives for one test, so no physics
 * world has to be kept in step with the scene. Rays at boxes are the exception and are computed
 * directly. Only triangles are prepared ahead, in a TriangleSet, because their search tree is
 * costly to build.
 */
#include "engine/physics/CollisionShape.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <LinearMath/btAabbUtil2.h>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <variant>

#include "engine/core/Global.h"

namespace Engine {
namespace {

/// The library divides by sizes.
constexpr float kThinnest = 1e-4f;

btVector3 ToBullet(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

bool IsEmpty(const CollisionShape& shape) {
    return shape.kind == CollisionShape::Kind::Triangles && !shape.triangles;
}

/// Exact, where the library's cast at convex shapes iterates and may miss a wide, thin one.
std::optional<CollisionShape::Hit> CastAtBox(const CollisionShape& box, const Ray& ray, float length) {
    // Turning and moving keep lengths, so the fraction found in the box's own space holds in the
    // world too.
    const auto toLocal = [&](Vector3 point) { return ToBullet(Inverse(box.rotation) * (point - box.center)); };
    btScalar fraction = 1;
    btVector3 normal(0, 0, 0);
    const bool meets = btRayAabb(toLocal(ray.origin), toLocal(ray.PointAt(length)), ToBullet(-box.size),
                                 ToBullet(box.size), fraction, normal);
    // The normal stays zero when the ray starts inside the box, which counts as a miss.
    if (!meets || normal.isZero()) return {};
    return CollisionShape::Hit{fraction * length, box.rotation * Vector3(normal.x(), normal.y(), normal.z())};
}

/// Knows how to test each pair of shapes. It holds no objects: colliders are tested where they stand at the moment.
struct PairTester {
    static btDefaultCollisionConstructionInfo SmallPools() {
        btDefaultCollisionConstructionInfo info;
        // Bullet reserves its pools up front, and testing one pair at a time needs few entries.
        info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 8;
        return info;
    }

    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    // There is no broadphase, which contactPairTest does without; adding objects to this world
    // would need one.
    btCollisionWorld world{&dispatcher, nullptr, &configuration};
};

struct AnyContact final : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet gives penetration as a negative distance: with a depth of 0.1, a point at -0.15
        // counts and one at -0.05 does not.
        found = found || point.getDistance() <= -depth;
        return 0;
    }

    float depth = 0;
    bool found = false;
};

}  // namespace

// The tree reads the triangles through a pointer, so they are declared first and outlive it. It is
// optional because it can be built only once they have been added.
struct TriangleSet::State {
    btTriangleMesh triangles;
    std::optional<btBvhTriangleMeshShape> tree;
};

TriangleSet::TriangleSet(const std::vector<Vector3>& positions, const std::vector<std::uint32_t>& indices)
    : _state(std::make_unique<State>()) {
    // `at` throws when an index has no position, or when the indices do not come in threes.
    const auto corner = [&](std::size_t index) { return ToBullet(positions.at(indices.at(index))); };
    if (indices.empty()) throw std::invalid_argument("A mesh to collide with needs a triangle");
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        _state->triangles.addTriangle(corner(i), corner(i + 1), corner(i + 2));
    }
    _state->tree.emplace(&_state->triangles, true);
}

TriangleSet::~TriangleSet() = default;

/// A shape in the library's terms, for the length of one test.
class PlacedShape {
public:
    explicit PlacedShape(const CollisionShape& shape) {
        const Quaternion& turn = shape.rotation;
        object.setWorldTransform(btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(shape.center)));
        object.setCollisionShape(&Build(shape));
    }

    // Points into `_shape`, so a PlacedShape must not be copied or moved.
    btCollisionObject object;

private:
    btCollisionShape& Build(const CollisionShape& shape) {
        btVector3 size = ToBullet(shape.size);
        // Keeps the sign, since a negative scale mirrors triangles: -2 stays -2, and 0 becomes
        // 0.0001.
        for (int axis = 0; axis < 3; ++axis)
            size[axis] = std::copysign(std::max(std::abs(size[axis]), kThinnest), size[axis]);
        switch (shape.kind) {
            case CollisionShape::Kind::Capsule:
                // Bullet's height leaves out the caps: radius 0.5 and half height 1 give 2 * (1 -
                // 0.5) = 1.
                return _shape.emplace<btCapsuleShape>(size.x(), 2 * std::max(size.y() - size.x(), 0.0f));
            case CollisionShape::Kind::Triangles:
                return _shape.emplace<btScaledBvhTriangleMeshShape>(&*shape.triangles->_state->tree, size);
            case CollisionShape::Kind::Box: break;
        }
        return _shape.emplace<btBoxShape>(size);
    }

    std::variant<std::monostate, btBoxShape, btCapsuleShape, btScaledBvhTriangleMeshShape> _shape;
};

std::optional<CollisionShape::Hit> CollisionShape::Cast(const Ray& ray, float length) const {
    if (IsEmpty(*this)) return {};
    if (kind == Kind::Box) return CastAtBox(*this, ray, length);
    PlacedShape placed(*this);
    const btTransform from(btQuaternion::getIdentity(), ToBullet(ray.origin));
    const btTransform to(btQuaternion::getIdentity(), ToBullet(ray.PointAt(length)));
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &placed.object, placed.object.getCollisionShape(),
                                    placed.object.getWorldTransform(), result);
    if (!result.hasHit()) return {};
    const btVector3& normal = result.m_hitNormalWorld;
    return Hit{result.m_closestHitFraction * length, Normalized(Vector3(normal.x(), normal.y(), normal.z()))};
}

bool CollisionShape::Overlaps(const CollisionShape& other, float depth) const {
    if (IsEmpty(*this) || IsEmpty(other)) return false;
    PlacedShape first(*this);
    PlacedShape second(other);
    AnyContact contact;
    contact.depth = depth;
    Global<PairTester>().world.contactPairTest(&first.object, &second.object, contact);
    return contact.found;
}

CollisionShape CollisionShape::Transformed(const Matrix4& matrix) const {
    const Vector3 axes[] = {Vector3(matrix[0]), Vector3(matrix[1]), Vector3(matrix[2])};
    const Vector3 scale(glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2]));
    CollisionShape placed = *this;
    placed.center = TransformPoint(matrix, center);
    // An axis scaled to 0 has no direction left, so the rotation then stays as it was.
    if (scale.x > 0 && scale.y > 0 && scale.z > 0)
        placed.rotation =
            glm::normalize(glm::quat_cast(glm::mat3(axes[0] / scale.x, axes[1] / scale.y, axes[2] / scale.z))) *
            rotation;
    if (kind == Kind::Capsule) {
        // A capsule stays round, so the greater of the two side scales wins. Radius 0.5 and half
        // height 1, scaled by (2, 1, 1), become 1 and 1, a sphere.
        placed.size.x = placed.size.z = size.x * std::max(scale.x, scale.z);
        placed.size.y = std::max(size.y * scale.y, placed.size.x);
    } else {
        placed.size = size * scale;
    }
    return placed;
}

}  // namespace Engine
