#pragma once

#include "app/api/Pelora.h"
#include "engine/core/ContentReader.h"
#include "engine/core/Task.h"

namespace VEK::Pelora {

enum class LoadMode { Async, Sync };

/// Every failure that the loader detects itself.
class AssetBundleException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Loads content by GUID. What was loaded stays, and a second load of it completes without waiting.
class IAssetsLoader : public Interface {
public:
    /// `T` is `SceneObject` for a template.
    template <class T>
    Task<Ref<T>> LoadAssetByGuidAsync(std::string guid, LoadMode mode = LoadMode::Async) {
        co_return (co_await LoadObjectByGuidAsync(std::move(guid), WantedType::Of<T>(), mode)).template As<T>();
    }

protected:
    virtual Task<Ref<Object>> LoadObjectByGuidAsync(std::string guid, WantedType wanted, LoadMode mode) = 0;
};

}  // namespace VEK::Pelora
