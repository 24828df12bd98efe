#pragma once

#include "app/api/Pelora.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"

namespace VEK::Pelora {

namespace CameraUtils {

/// What the camera sees of those layers, at a share of the screen's size.
Owned<Texture> RenderScreenshot(Camera& camera, LayerMask layersToRender, float screenshotScale);

}  // namespace CameraUtils

namespace ShaderUtils {

inline constexpr const char* kMaterialTransformedPosfix = "(migrated by ShaderHelper)";
/// A preference of the editing environment.
inline constexpr const char* kAssetBundleServerRunningEditorPrefKey = "kAssetBundleServerRunningEditorPrefKey";

std::optional<Shader> GetShaderByName(const std::string& shaderName);
/// Binds the materials of every renderer in the tree to their shaders by name.
void ApplyShaders(const SceneObject& sceneObject);

}  // namespace ShaderUtils

}  // namespace VEK::Pelora
