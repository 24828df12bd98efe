/*
 * Keeps the holes in the active navigation mesh in step with the obstacles. UpdateCarving first
 * fills holes that no longer fit, then cuts one for each obstacle left without. An obstacle that
 * moved therefore loses its old hole and gets a new one in the same call. The list of carvings is
 * the record that both halves share.
 */
#include "engine/navigation/Navigation.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationData.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/navigation/NavigationSurface.h"

namespace Engine {
namespace {

/// Smaller changes are not worth rebuilding tiles for.
constexpr float kHoleTolerance = 0.1f;

// One tolerance serves distances and the angle, where 0.1 radians is nearly 6 degrees. The
// comparison is with the hole as it was cut, so slow drift adds up: at 0.03 a frame, the fourth
// frame recuts it.
bool IsAlike(const NavigationMesh::Hole& a, const NavigationMesh::Hole& b) {
    return a.isBox == b.isBox && glm::distance(a.center, b.center) < kHoleTolerance &&
           glm::distance(a.halfSize, b.halfSize) < kHoleTolerance &&
           std::abs(a.yawRadians - b.yawRadians) < kHoleTolerance;
}

}  // namespace

std::shared_ptr<NavigationMesh> Navigation::ActiveMesh() const {
    return _surfaces.empty() ? nullptr : _surfaces.back()->Mesh();
}

void Navigation::UpdateCarving() {
    const std::shared_ptr<NavigationMesh> mesh = ActiveMesh();
    // Runs even without an active mesh: no carving matches null then, so all of them are filled
    // and forgotten.
    FillOutdatedHoles(mesh.get());
    if (!mesh) return;
    for (const Ref<NavigationObstacle>& obstacle : _obstacles) {
        const auto isItsOwn = [&](const Carving& carving) { return carving.obstacle == obstacle; };
        if (std::any_of(_carvings.begin(), _carvings.end(), isItsOwn)) continue;
        // Listed first, so that a hole that cannot be cut is reported once.
        Carving& carving = _carvings.emplace_back(obstacle, mesh, obstacle->Hole());
        // If the cut fails, id stays 0, which Detour accepts later as nothing to remove.
        Guarded([&] { carving.id = mesh->Carve(carving.hole); });
    }
}

void Navigation::FillOutdatedHoles(const NavigationMesh* activeMesh) {
    for (auto carving = _carvings.begin(); carving != _carvings.end();) {
        const bool isWanted = carving->obstacle && carving->obstacle->IsActiveAndEnabled();
        // The exchange yields the flag from the previous call. The first call that finds the
        // obstacle gone only marks the hole, and the second fills it; an obstacle that returns in
        // between clears the mark.
        const bool wasAbandoned = std::exchange(carving->isAbandoned, !isWanted);
        const bool isOutdated = isWanted ? !IsAlike(carving->hole, carving->obstacle->Hole()) : wasAbandoned;
        if (isOutdated || carving->mesh.get() != activeMesh) {
            // The carving shares ownership of its mesh, so the mesh still exists here even if its
            // surface has let go of it.
            Guarded([&] { carving->mesh->Fill(carving->id); });
            carving = _carvings.erase(carving);
        } else {
            ++carving;
        }
    }
}

void RegisterNavigationTypes(TypeRegistry& types) {
    types.Add<NavigationData, NavigationSurface, NavigationModifier, NavigationVolume, NavigationObstacle,
              NavigationAgent>();
}

}  // namespace Engine
