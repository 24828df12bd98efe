#pragma once

#include <cstdint>
#include <memory>

#include "engine/navigation/NavigationTypes.h"

class dtNavMesh;
class dtQueryFilter;

namespace Engine {

struct BakedNavigation;

/// The polygons of one surface, with the holes carved into them.
class NavigationMesh {
public:
    /// The room that an obstacle takes: an upright cylinder of radius `halfSize.x`, or a box turned about the vertical.
    struct Hole {
        bool isBox = false;
        Vector3 center{0};
        Vector3 halfSize{0};
        float yawRadians = 0;
    };
    using HoleId = std::uint32_t;

    explicit NavigationMesh(const BakedNavigation& baked);
    ~NavigationMesh();

    /// Cuts the hole at once, widened by the agents' radius. Throws when the mesh has no room for another.
    HoleId Carve(const Hole& hole);
    void Fill(HoleId hole);

    void SetAreaCost(int area, float cost);

    const dtNavMesh& Polygons() const;
    const dtQueryFilter& Costs() const;

private:
    struct State;

    void RebuildChangedTiles();

    std::unique_ptr<State> _state;
};

}  // namespace Engine
