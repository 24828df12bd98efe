#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/navigation/NavigationMesh.h"

namespace Engine {

class NavigationObstacle;
class NavigationSurface;
class TypeRegistry;

/// The active surfaces and the holes in them; reached as `Global<Navigation>()`.
class Navigation {
public:
    /// The mesh of the surface that was enabled last, if any.
    std::shared_ptr<NavigationMesh> ActiveMesh() const;

    /// Makes the holes follow the obstacles. A hole outlasts its obstacle through the next frame's simulation.
    void UpdateCarving();

private:
    friend class NavigationObstacle;
    friend class NavigationSurface;

    struct Carving {
        Ref<NavigationObstacle> obstacle;
        std::shared_ptr<NavigationMesh> mesh;
        NavigationMesh::Hole hole;
        NavigationMesh::HoleId id = 0;
        bool isAbandoned = false;
    };

    void FillOutdatedHoles(const NavigationMesh* activeMesh);

    std::vector<Ref<NavigationSurface>> _surfaces;
    std::vector<Ref<NavigationObstacle>> _obstacles;
    std::vector<Carving> _carvings;
};

void RegisterNavigationTypes(TypeRegistry& types);

}  // namespace Engine
