/*
 * Lists the renderer as a draw source while it is enabled, and manages its shared and its own
 * materials. Once OwnMaterials has made copies, these are drawn in place of the shared ones, and
 * _keptMaterials owns them.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Global.h"

namespace Engine {

void Renderer::Describe(Type<Renderer>& type) {
    type.Field("materials", &Renderer::_materials)
        .Field("sortingOrder", &Renderer::_sortingOrder)
        .Property("SortingOrder", &Renderer::_sortingOrder)
        .Property("Material", &Renderer::OwnMaterial);
}

Ref<Material> Renderer::SharedMaterial() const {
    return SharedMaterials().empty() ? nullptr : SharedMaterials().front();
}

void Renderer::SetSharedMaterial(Ref<Material> material) {
    // Ownership is taken before the parameter is moved from. The old owners go last, when neither
    // list refers to their materials any more.
    Owned<Material> kept{material};
    _materials = {std::move(material)};
    _ownMaterials.clear();
    _keptMaterials = {std::move(kept)};
}

const std::vector<Ref<Material>>& Renderer::OwnMaterials() {
    if (!_ownMaterials.empty()) return _ownMaterials;
    // An empty list is replaced by one null entry, so at least one material is made and
    // OwnMaterial can call front().
    for (const Ref<Material>& shared : _materials.empty() ? std::vector<Ref<Material>>(1) : _materials) {
        _keptMaterials.push_back(shared ? shared->Instantiate() : MakeOwned<Material>());
        _ownMaterials.emplace_back(_keptMaterials.back());
    }
    return _ownMaterials;
}

void Renderer::OnEnabled() {
    Global<DrawSources>().Add(this);
}

void Renderer::OnDisabled() {
    Global<DrawSources>().Remove(this);
}

}  // namespace Engine
