#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/entities/Entity.h"

namespace Engine {

class DrawList;
class EntityWorld;
class Material;
class Mesh;

/// A mesh that an entity shows at its local-to-world record. An entity holds a buffer of these.
struct EntityMesh {
    Ref<Mesh> mesh;
    std::vector<Ref<Material>> materials;
    /// From the mesh to the entity.
    Matrix4 placement;
    int layer = 0;
    int sortingOrder = 0;
    bool castsShadows = true;
};

/// The placement is given in the world, and kept relative to where the entity is now.
void AddEntityMesh(EntityWorld& world, Entity entity, EntityMesh mesh);

/// Those of the default world.
void SubmitEntityMeshes(DrawList& list);

}  // namespace Engine
