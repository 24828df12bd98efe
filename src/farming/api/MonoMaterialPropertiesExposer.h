#pragma once

#include "app/api/Pelora.h"
#include "engine/scene/Component.h"

namespace Engine {
class Material;
class MeshRenderer;
class Texture;
}  // namespace Engine

namespace VEK::Pelora {

/// Sets a property on the own materials of all its renderers; this is how a selected spot is highlighted.
class MonoMaterialPropertiesExposer : public Component {
public:
    static void Describe(Type<MonoMaterialPropertiesExposer>& type);

    void SetHighlight(bool shouldActivate);

    void SetBool(int nameId, bool value) { SetInt(nameId, value ? 1 : 0); }
    void SetInt(int nameId, int value);
    void SetFloat(int nameId, float value);
    void SetColor(int nameId, Color value);
    void SetTexture(int nameId, const Ref<Texture>& value);
    void SetTextureOffset(int nameId, Vector2 value);
    void SetTextureScale(int nameId, Vector2 value);

private:
    void OnStarted() override;
    void OnDisabled() override;
    std::vector<Ref<Material>> OwnMaterials() const;

    std::vector<Ref<MeshRenderer>> _renderer;
    bool _isHighlightActive = false;
};

}  // namespace VEK::Pelora
