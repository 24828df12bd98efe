/*
 * Finds what rays hit and which colliders enter or leave triggers. Raycast goes through the listed
 * colliders, with their bounds as a cheap filter before the exact shape. Step moves the bodies,
 * collects the overlapping pairs and compares them with those of the step before; the differences
 * become the exit and enter signals. Both see only colliders that are listed, which happens as
 * they are enabled.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace Engine {
namespace {

/// Keeps flat bounds, such as those of level ground, from being missed, and gives a cast room to start outside.
constexpr float kBoundsSlack = 0.5f;

bool Touch(const Bounds& a, const Bounds& b) {
    return Bounds{a.center, a.extents + b.extents + kBoundsSlack}.Contains(b.center);
}

/// The distances between which the ray is inside the bounds; the first is the greater when it misses them.
std::pair<float, float> SpanWithin(const Ray& ray, float length, const Bounds& bounds) {
    const Vector3 min = bounds.Min() - kBoundsSlack - ray.origin;
    const Vector3 max = bounds.Max() + kBoundsSlack - ray.origin;
    float enter = 0;
    float leave = length;
    for (int axis = 0; axis < 3; ++axis) {
        // A direction of zero gives infinities, which compare as they should.
        const float toMin = min[axis] / ray.direction[axis];
        const float toMax = max[axis] / ray.direction[axis];
        // The ray is inside while it is between both planes of every axis, so the latest entry and
        // the earliest exit count. Entries at 2 and 5 with exits at 4 and 9 give 5 to 4, a miss.
        enter = std::max(enter, std::min(toMin, toMax));
        leave = std::min(leave, std::max(toMin, toMax));
    }
    return {enter, leave};
}

template <class Pairs, class Pair>
bool ContainsEitherWay(const Pairs& pairs, const Pair& pair) {
    // The same overlap can come up with its members swapped, depending on which body found it.
    return std::any_of(pairs.begin(), pairs.end(),
                       [&](const Pair& each) { return each == pair || each == Pair(pair.second, pair.first); });
}

void Notify(const std::pair<Ref<Collider>, Ref<Collider>>& pair, Signal<Ref<Collider>> Collider::* signal) {
    for (const auto& [told, other] : {pair, std::pair(pair.second, pair.first)}) {
        if (told && other) Guarded([&] { ((*told).*signal).Raise(other); });
    }
}

}  // namespace

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    if (unit.direction == Vector3()) return {};
    std::optional<RayHit> nearest;
    for (const Ref<Collider>& collider : Global<Physics>()._colliders) {
        if (!layers.Contains(collider->GetSceneObject()->Layer())) continue;
        // The nearest hit so far shortens the ray. After a hit at 10, bounds that begin at 12 have
        // their enter beyond their leave and are skipped, so a later hit is never farther.
        const auto [enter, leave] =
            SpanWithin(unit, nearest ? nearest->distance : maxDistance, collider->WorldBounds());
        if (enter >= leave) continue;
        // Casting only the part within the bounds keeps a long ray exact.
        if (const auto hit = collider->WorldShape().Cast({unit.PointAt(enter), unit.direction}, leave - enter)) {
            nearest = RayHit{collider, unit.PointAt(enter + hit->distance), hit->normal, enter + hit->distance};
        }
    }
    return nearest;
}

void Physics::Step(float seconds) {
    // Bodies move first, so that overlaps are judged where they end up.
    for (const Ref<RigidBody>& body : _bodies) body->Advance(seconds);

    const std::vector<Overlap> before = std::exchange(_overlaps, FindOverlaps());
    for (const Overlap& overlap : before) {
        if (!ContainsEitherWay(_overlaps, overlap)) Notify(overlap, &Collider::triggerExited);
    }
    for (const Overlap& overlap : _overlaps) {
        if (!ContainsEitherWay(before, overlap)) Notify(overlap, &Collider::triggerEntered);
    }
}

std::vector<Physics::Overlap> Physics::FindOverlaps() const {
    std::vector<Overlap> overlaps;
    // Without triggers no pair counts, and Step then treats the former overlaps as ended.
    if (_triggers.empty()) return overlaps;
    for (const Ref<RigidBody>& body : _bodies) {
        const SceneObject& owner = *body->GetSceneObject();
        for (const Ref<Collider>& own : owner.GetComponentsInChildren<Collider>()) {
            if (!own->IsActiveAndEnabled()) continue;
            const Bounds bounds = own->WorldBounds();
            // A trigger is tested against all colliders, a solid one only against triggers, so
            // pairs without a trigger never arise.
            for (const Ref<Collider>& other : own->IsTrigger() ? _colliders : _triggers) {
                if (!Touch(bounds, other->WorldBounds()) || other->GetSceneObject()->IsInside(owner)) continue;
                const Overlap pair(own, other);
                // Two bodies that meet can each find the pair, so a known one is passed over
                // before the costly exact test.
                if (!ContainsEitherWay(overlaps, pair) && own->WorldShape().Overlaps(other->WorldShape())) {
                    overlaps.push_back(pair);
                }
            }
        }
    }
    return overlaps;
}

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Add<BoxCollider, CapsuleCollider, MeshCollider, RigidBody>();
}

}  // namespace Engine
