#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"

namespace Engine {

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Base<Renderer>().Field("mesh", &MeshRenderer::_mesh).Field("castsShadows", &MeshRenderer::_castsShadows);
}

Bounds MeshRenderer::WorldBounds() const {
    return (_mesh ? _mesh->LocalBounds() : Bounds{}).Transformed(GetSceneObject()->LocalToWorld());
}

void MeshRenderer::Submit(DrawList& list) {
    if (!_mesh) return;
    list.AddMesh({*_mesh, SharedMaterials(), GetSceneObject()->LocalToWorld(), GetSceneObject()->Layer(),
                  SortingOrder(), _castsShadows});
}

}  // namespace Engine
