#pragma once

#include "engine/assets/AssetBundle.h"

namespace Engine {

class TypeRegistry;

/// The open bundles and the built-in store.
class AssetStore final : public Object {
public:
    enum class Hooks { Run, Skip };

    static AssetStore& Get();

    explicit AssetStore(Hooks hooks = Hooks::Run) : _hooks(hooks) {}

    /// Throws `ContentError` unless the bytes are a whole bundle.
    Ref<AssetBundle> Open(std::string_view file);
    Ref<AssetBundle> Open(PackedBundle packed);
    /// Empty when the file is missing or no bundle.
    Task<Ref<AssetBundle>> OpenFileAsync(std::string path);

    /// Read from the app's folder at first use; empty when the app has none.
    Ref<AssetBundle> BuiltIn();
    /// Empty unless the built-in store has a `T` of that name.
    template <class T>
    Ref<T> LoadBuiltIn(std::string_view name) {
        const Ref<AssetBundle> builtIn = BuiltIn();
        return builtIn ? builtIn->Load(name).As<T>() : nullptr;
    }

    /// The built-in store or the first open bundle that has an asset of that name.
    Ref<AssetBundle> BundleWith(std::string_view assetName);
    /// Empty while no open bundle has it.
    Ref<Object> Find(std::string_view assetName);

    /// Completes at the frame's step for loads. Loads begun during that step are delivered in it too.
    Task<> NextDelivery();

    /// Runs the enabled hook of a data asset that was just read.
    void Enable(Object& asset) const;

    // The runtime's steps.
    void DeliverLoads();
    void DisableEverything();
    void UnloadEverything();

private:
    friend class AssetBundle;

    Hooks _hooks;
    std::vector<Owned<AssetBundle>> _bundles;
    Ref<AssetBundle> _builtIn;
    bool _hasTriedBuiltIn = false;
    std::optional<CompletionSource<>> _delivery;
};

void RegisterAssetTypes(TypeRegistry& types);

}  // namespace Engine
