/*
 * Attaches meshes to entities and submits them for drawing at wherever the entity's `LocalToWorld`
 * record then puts them.
 */
#include "engine/render/EntityMeshes.h"

#include "engine/entities/EntityWorld.h"
#include "engine/entities/TransformRecords.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"

namespace Engine {

void AddEntityMesh(EntityWorld& world, Entity entity, EntityMesh mesh) {
    // The entity must already have its `LocalToWorld` record. Without rotation or scale, an entity
    // at x = 10 and a mesh at 12 store an offset of 2; once the entity is at 15, the mesh shows at
    // 17.
    mesh.placement = Inverse(world.Get<LocalToWorld>(entity).Value) * mesh.placement;
    if (!world.Has<RecordBuffer<EntityMesh>>(entity)) world.Add(entity, RecordBuffer<EntityMesh>());
    world.Edit<RecordBuffer<EntityMesh>>(entity).push_back(std::move(mesh));
}

void SubmitEntityMeshes(DrawList& list) {
    const Ref<EntityWorld> world = DefaultWorld();
    if (!world) return;
    world->With<>().Each([&list](const RecordBuffer<EntityMesh>& meshes, const LocalToWorld& localToWorld) {
        for (const EntityMesh& part : meshes) {
            if (!part.mesh) continue;
            list.AddMesh({*part.mesh, part.materials, localToWorld.Value * part.placement, part.layer,
                          part.sortingOrder, part.castsShadows});
        }
    });
}

}  // namespace Engine
