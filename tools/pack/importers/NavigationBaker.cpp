/*
 * Turns the colliders of a scene's object trees into the data of a navigation mesh. BakeNavigation
 * reads sizes and layers from the settings, and the default area and costs from the surfaces it
 * finds. Gather then walks the trees and fills a WalkableGeometry with shapes and volumes in world
 * space, which FindWalkableCells turns into cells. The default area must be known before that
 * walk, because each shape is stored together with its area.
 */
#include "pack/importers/NavigationBaker.h"

#include <cmath>

#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Mesh.h"
#include "pack/importers/WalkableCells.h"

namespace Pack {
namespace {

using namespace Engine;

/// Near enough to a capsule at the size of a cell.
constexpr int kCapsuleSides = 12;

/// The footprint of a box or capsule around its own centre.
std::vector<Vector3> OutlineOf(const CollisionShape& shape) {
    // The size holds half extents: a box with a size.x of 2 reaches from -2 to 2. For a capsule, x
    // is the radius.
    const Vector3& half = shape.size;
    if (shape.kind == CollisionShape::Kind::Box) {
        return {{-half.x, 0, -half.z}, {-half.x, 0, half.z}, {half.x, 0, half.z}, {half.x, 0, -half.z}};
    }
    std::vector<Vector3> outline;
    for (int side = 0; side < kCapsuleSides; ++side) {
        // Each side turns by 30 degrees, so side 3 lies at 90 degrees, half.x away from the
        // centre.
        outline.push_back(AngleAxis(360.0f * static_cast<float>(side) / kCapsuleSides, kUp) * kForward * half.x);
    }
    return outline;
}

// Each edge of the outline adds four triangles: one of the top, one of the bottom and two of the
// wall. That makes 16 for a box and 48 for a capsule, whose round ends become flat.
std::vector<Vector3> PrismOf(const CollisionShape& shape) {
    const std::vector<Vector3> outline = OutlineOf(shape);
    const Vector3 up(0, shape.size.y, 0);
    std::vector<Vector3> triangles;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector3 a = outline[i];
        const Vector3 b = outline[(i + 1) % outline.size()];
        triangles.insert(triangles.end(), {up, a + up, b + up, -up, a - up, b - up,  // top and bottom
                                           a - up, a + up, b + up, a - up, b + up, b - up});
    }
    for (Vector3& corner : triangles) corner = shape.center + shape.rotation * corner;
    return triangles;
}

// Boxes and capsules become closed prisms, marked solid. A mesh may be open or hollow, so it stays
// a bare surface and its inside is not filled.
WalkableGeometry::Shape ShapeOf(const Ref<Collider>& collider, int area) {
    const Ref<MeshCollider> meshCollider = collider.As<MeshCollider>();
    if (!meshCollider) return {PrismOf(collider->WorldShape()), area, true};
    const Mesh& mesh = *meshCollider->FindMesh();
    WalkableGeometry::Shape shape{{}, area, false};
    for (const std::uint32_t index : mesh.Indices()) {
        shape.triangles.push_back(collider->GetSceneObject()->TransformPoint(mesh.Positions()[index]));
    }
    return shape;
}

// The outline turns with the object, while bottom and top come from its transformed bounds. The
// prism of a tilted object therefore stays upright and spans the full height of the volume.
WalkableGeometry::Volume VolumeOf(const NavigationVolume& volume) {
    const SceneObject& object = *volume.GetSceneObject();
    const Bounds bounds = Bounds{volume.center, volume.size / 2.0f}.Transformed(object.LocalToWorld());
    std::vector<Vector3> outline = OutlineOf({.size = volume.size / 2.0f});
    for (Vector3& corner : outline) corner = object.TransformPoint(volume.center + corner);
    return {outline, bounds.Min().y, bounds.Max().y, volume.area};
}

bool Moves(const SceneObject& object) {
    return object.GetComponent<RigidBody>() || object.GetComponent<NavigationAgent>() ||
           object.GetComponent<NavigationObstacle>();
}

void Gather(const SceneObject& object, LayerMask layers, int area, WalkableGeometry& geometry) {
    // Returning here leaves out the children as well, so a collider anywhere below a RigidBody
    // adds nothing.
    if (!object.IsActiveSelf() || Moves(object)) return;
    if (const auto modifier = object.GetComponent<NavigationModifier>()) {
        if (modifier->ignore) return;
        // The area is passed down by value: it holds for this object and those below it until a
        // deeper modifier replaces it, and not for siblings.
        area = modifier->area;
    }
    for (const auto& volume : object.GetComponents<NavigationVolume>()) geometry.volumes.push_back(VolumeOf(*volume));
    for (const Ref<Collider>& collider : object.GetComponents<Collider>()) {
        // The layer shuts out this object's own colliders, not its volumes or its children.
        if (collider->IsEnabled() && !collider->IsTrigger() && layers.Contains(object.Layer())) {
            geometry.shapes.push_back(ShapeOf(collider, area));
        }
    }
    for (const Owned<SceneObject>& child : object.ChildrenInPlace()) Gather(*child, layers, area, geometry);
}

BakedNavigation::Settings ReadSettings(const Data& written) {
    const auto number = [&](const char* key, float fallback) {
        const Data* value = written.Find(key);
        return value ? static_cast<float>(value->AsNumber()) : fallback;
    };
    return {.cellSize = number("cellSize", 0.4f),
            .cellHeight = number("cellHeight", 0.05f),
            .agentRadius = number("agentRadius", 0.6f),
            .agentHeight = number("agentHeight", 3.5f),
            .agentClimb = number("agentClimb", 0.6f),
            .agentSlope = number("agentSlope", 45)};
}

}  // namespace

Data BakeNavigation(const Data& settings, const std::vector<Owned<SceneObject>>& roots) {
    settings.RequireKeysAmong(
        {"scene", "layers", "cellSize", "cellHeight", "agentRadius", "agentHeight", "agentClimb", "agentSlope"});
    LayerMask layers = LayerMask::All();
    if (const Data* written = settings.Find("layers")) Detail::ReadPlain(layers, *written);
    const BakedNavigation::Settings sizes = ReadSettings(settings);

    int defaultArea = kWalkableArea;
    Data areaCosts = Data::Map();
    for (const Owned<SceneObject>& root : roots) {
        const auto surface = root->GetComponentInChildren<NavigationSurface>();
        if (!surface) continue;
        // Where several roots have a surface, the default area of the last one holds for all
        // roots, since shapes are gathered after this loop.
        defaultArea = surface->DefaultArea();
        for (const auto& [area, cost] : surface->AreaCosts()) areaCosts.Set(std::to_string(area), cost);
    }

    // A runtime error from the search for cells or from the trial mesh is reported as a failure of
    // these settings.
    try {
        WalkableGeometry geometry;
        for (const Owned<SceneObject>& root : roots) Gather(*root, layers, defaultArea, geometry);
        const BakedNavigation baked = FindWalkableCells(geometry, sizes);
        const NavigationMesh trial(baked);  // what the client cannot build stops the packer instead
        return Data::Map({{"cells", Data::Packed(baked.ToBytes())}, {"areaCosts", areaCosts}});
    } catch (const std::runtime_error& error) {
        settings.Fail(error.what());
    }
}

}  // namespace Pack
