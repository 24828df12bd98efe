#include "app/api/RenderUtils.h"

#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "engine/input/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace VEK::Pelora {

Owned<Texture> CameraUtils::RenderScreenshot(Camera& camera, LayerMask layersToRender, float screenshotScale) {
    const Vector2 size = Global<Screen>().Size() * screenshotScale;
    return camera.RenderToTexture(TruncateToInt(size.x), TruncateToInt(size.y), layersToRender);
}

std::optional<Shader> ShaderUtils::GetShaderByName(const std::string& shaderName) {
    return FindShader(shaderName);
}

void ShaderUtils::ApplyShaders(const SceneObject& sceneObject) {
    for (const Ref<Renderer>& renderer : sceneObject.GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
        for (const Ref<Material>& material : renderer->SharedMaterials()) {
            if (!material) continue;
            material->SetName(ReplaceAll(material->Name(), "(Instance)", kMaterialTransformedPosfix));
            if (const auto shader = GetShaderByName(EnumName(material->Shader()))) material->SetShader(*shader);
        }
    }
}

}  // namespace VEK::Pelora
