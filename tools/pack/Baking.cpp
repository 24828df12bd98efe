/*
 * Replaces the "bake" key of data assets with the fields that the baker for their class makes of
 * it. Bakers read the library through a context that resolves names in the library and loads
 * objects from an asset store. One context serves a whole run.
 */
#include "pack/Baking.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/ContentFaults.h"

namespace Pack {
namespace {

using namespace Engine;

class LibraryContext : public BakeContext {
public:
    // A given store is borrowed and, like the library, must outlive the context. Without one, the
    // context opens its own on the bundle it holds.
    LibraryContext(const Library& library, AssetStore* store)
        : _library(library), _written(library.AsOneBundle()), _store(store ? *store : _ownStore) {
        if (!store) _ownStore.Open(_written);
    }

    std::vector<Owned<SceneObject>> LoadTrees(const Data& path) override {
        const PackedAsset& packed = _library.Named(path).packed;
        if (packed.kind == AssetKind::DataAsset) path.Fail("'" + packed.name + "' is no scene or template");
        // A scene's data is a list of roots, while a template's is the one root itself, hence a
        // span of one.
        return AssetReader(_store).ReadTrees(packed.kind == AssetKind::Scene ? packed.data.Items()
                                                                             : std::span(&packed.data, 1));
    }

    Ref<Object> LoadAsset(const Data& path) override {
        const Ref<Object> asset = _store.Find(_library.Named(path).packed.name);
        if (!asset) path.Fail("'" + path.AsText() + "' is a scene");
        return asset;
    }

    const std::vector<PackedAsset>& Assets() const override { return _written.assets; }
    std::vector<Data> Lists(const std::string& key) const override { return _library.Lists(key); }

private:
    const Library& _library;
    PackedBundle _written;
    // Declared before the reference below, which may bind to it.
    AssetStore _ownStore{AssetStore::Hooks::Skip};
    AssetStore& _store;
};

}  // namespace

ContentFaults Bake(Library& library, const AssetKinds& kinds) {
    std::unique_ptr<BakeContext> context;
    ContentFaults faults;
    for (SourceAsset& asset : library.Assets()) {
        Data& fields = asset.packed.data;
        const Data* settings = asset.packed.kind == AssetKind::DataAsset ? fields.Find("bake") : nullptr;
        if (!settings) continue;
        faults.Collect([&] {
            const auto baker = kinds.bakers.find(asset.packed.type);
            if (baker == kinds.bakers.end()) settings->Fail("a " + asset.packed.type + " cannot be baked");
            // Made at the first asset that needs it, so a library with nothing to bake builds
            // none.
            if (!context) context = ReadLibrary(library);
            // The baker must run before the removal: its settings point into these fields, and if
            // it throws, the asset keeps its "bake" key.
            const Data baked = baker->second(*settings, *context);
            fields.Remove("bake");
            for (std::size_t i = 0; i < baked.Keys().size(); ++i) fields.Set(baked.Keys()[i], baked.Children()[i]);
        });
    }
    return faults;
}

std::unique_ptr<BakeContext> ReadLibrary(const Library& library, AssetStore* store) {
    return std::make_unique<LibraryContext>(library, store);
}

}  // namespace Pack
