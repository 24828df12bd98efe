#pragma once

#include "app/api/CoreLoggerFactory.h"
#include "engine/assets/AssetStore.h"

namespace VEK::Pelora {

namespace CoreSettings {

/// The folder of the framework's settings in the built-in store, and in an editor's project.
inline constexpr const char* RESOURCES_PATH = "Core";
inline constexpr const char* FULL_PATH = "Assets/Resources/Core";

}  // namespace CoreSettings

namespace DataAssetUtil {

inline constexpr const char* settingsResourceExtension = "asset";

/// A settings asset of the built-in store; empty when it has no such `T`.
template <class T>
Ref<T> Get(const std::string& name) {
    const Ref<T> asset = AssetStore::Get().LoadBuiltIn<T>(CoreSettings::RESOURCES_PATH + ("/" + name));
    if (!asset) CoreLoggerFactory::GetLogger("Core.DataAssetUtil")->Error(name + " was not found");
    return asset;
}

}  // namespace DataAssetUtil

}  // namespace VEK::Pelora
