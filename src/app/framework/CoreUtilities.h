#pragma once

#include "app/api/Pelora.h"
#include "engine/scene/Component.h"

namespace VEK::Pelora {

namespace CoreFileUtil {

inline constexpr std::string_view CORE_EXTENSION = ".core";

/// Takes that ending off every file in and below the folder.
void RemoveCoreExtension(const std::string& folder);
/// For an editor; it does nothing in the client.
inline void CreateFoldersWithAssetDatabase(const std::string& /*path*/) {}

}  // namespace CoreFileUtil

namespace MethodExtensionForBehaviourTransform {

template <class T>
Ref<T> GetOrAddComponent(const Component& component) {
    const Ref<T> existing = component.GetComponent<T>();
    return existing ? existing : component.GetSceneObject()->AddComponent<T>();
}

}  // namespace MethodExtensionForBehaviourTransform

}  // namespace VEK::Pelora
