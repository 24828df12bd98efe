/*
 * Writes shader properties to the materials of a list of mesh renderers and remembers whether the
 * highlight is on. The typed setters all go through OwnMaterials(), so a value reaches every
 * material of every renderer that is set. The remembered flag starts from what the material says
 * in OnStarted, follows SetHighlight, and lets OnDisabled turn off a highlight that is still on.
 */
#include "farming/api/MonoMaterialPropertiesExposer.h"

#include "app/api/ShaderIds.h"
#include "engine/render/MeshRenderer.h"

namespace VEK::Pelora {

void MonoMaterialPropertiesExposer::Describe(Type<MonoMaterialPropertiesExposer>& type) {
    type.Field("_renderer", &MonoMaterialPropertiesExposer::_renderer)
        .Shorthand("_renderer")
        .Operation("SetHighlight", &MonoMaterialPropertiesExposer::SetHighlight);
}

void MonoMaterialPropertiesExposer::OnStarted() {
    // The first renderer speaks for all of them. With an empty list, no material or a shader
    // without the property, the flag keeps the value it had.
    const Ref<Material> material = _renderer.empty() ? nullptr : _renderer.front()->SharedMaterial();
    if (material && material->HasProperty(ShaderIds::Highlight))
        _isHighlightActive = material->GetInt(ShaderIds::Highlight) != 0;
}

void MonoMaterialPropertiesExposer::OnDisabled() {
    // The flag spares the materials a write when there is no highlight to take away.
    if (_isHighlightActive) SetHighlight(false);
}

void MonoMaterialPropertiesExposer::SetHighlight(bool shouldActivate) {
    _isHighlightActive = shouldActivate;
    SetBool(ShaderIds::Highlight, shouldActivate);
}

// Collected anew on each call, so changes to the renderer list take effect with the next setter.
// Empty entries are skipped.
std::vector<Ref<Material>> MonoMaterialPropertiesExposer::OwnMaterials() const {
    std::vector<Ref<Material>> materials;
    for (const Ref<MeshRenderer>& renderer : _renderer) {
        if (renderer)
            materials.insert(materials.end(), renderer->OwnMaterials().begin(), renderer->OwnMaterials().end());
    }
    return materials;
}

void MonoMaterialPropertiesExposer::SetInt(int nameId, int value) {
    for (const Ref<Material>& material : OwnMaterials()) material->SetInt(nameId, value);
}

void MonoMaterialPropertiesExposer::SetFloat(int nameId, float value) {
    for (const Ref<Material>& material : OwnMaterials()) material->SetFloat(nameId, value);
}

void MonoMaterialPropertiesExposer::SetColor(int nameId, Color value) {
    for (const Ref<Material>& material : OwnMaterials()) material->SetColor(nameId, value);
}

void MonoMaterialPropertiesExposer::SetTexture(int nameId, const Ref<Texture>& value) {
    for (const Ref<Material>& material : OwnMaterials()) material->SetTexture(nameId, value);
}

void MonoMaterialPropertiesExposer::SetTextureOffset(int nameId, Vector2 value) {
    for (const Ref<Material>& material : OwnMaterials()) material->SetTextureOffset(nameId, value);
}

void MonoMaterialPropertiesExposer::SetTextureScale(int nameId, Vector2 value) {
    for (const Ref<Material>& material : OwnMaterials()) material->SetTextureScale(nameId, value);
}

}  // namespace VEK::Pelora
