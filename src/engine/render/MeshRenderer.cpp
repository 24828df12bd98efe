/*
 * Passes the mesh with its materials, transform, layer and sorting order on to be drawn, either to
 * a draw list at each Submit or to an entity in Convert.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/EntityMeshes.h"

namespace Engine {

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Base<Renderer>().Field("mesh", &MeshRenderer::_mesh).Field("castsShadows", &MeshRenderer::_castsShadows);
}

Bounds MeshRenderer::WorldBounds() const {
    // Without a mesh, default bounds are transformed instead, so callers get a result either way.
    return (_mesh ? _mesh->LocalBounds() : Bounds{}).Transformed(GetSceneObject()->LocalToWorld());
}

void MeshRenderer::Submit(DrawList& list) {
    if (!_mesh) return;
    list.AddMesh({*_mesh, SharedMaterials(), GetSceneObject()->LocalToWorld(), GetSceneObject()->Layer(),
                  SortingOrder(), _castsShadows});
}

void MeshRenderer::Convert(Entity entity, EntityWorld& world) {
    // An object that is kept goes on showing the mesh itself, and a disabled renderer has nothing
    // to hand over.
    if (ConversionKeepsObject(*this) || !IsEnabled()) return;
    const SceneObject& object = *GetSceneObject();
    AddEntityMesh(world, entity,
                  {_mesh, SharedMaterials(), object.LocalToWorld(), object.Layer(), SortingOrder(), _castsShadows});
}

}  // namespace Engine
