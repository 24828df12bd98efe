#pragma once

#include "engine/assets/BundleFormat.h"
#include "engine/scene/TreeBuilder.h"

namespace Engine {

class AssetStore;

/// Turns one packed asset into objects. References to other assets are resolved at their first use, since their bundle
/// may still be loading. The packer derives from it, so what it checks is exactly what the client reads.
class AssetReader : public ContentReader {
public:
    explicit AssetReader(AssetStore& store) : _store(store) {}

    /// A data asset, or the root of a template.
    Owned<Object> ReadAsset(const PackedAsset& packed);
    /// Dormant trees from a list of objects.
    std::vector<Owned<SceneObject>> ReadTrees(std::span<const Data> roots);

    /// What a data asset had written in place. The caller keeps them for as long as that asset.
    std::vector<Owned<Object>> TakeAssetsInPlace() { return std::exchange(_assetsInPlace, {}); }

    Detail::Link Resolve(const Data& data, WantedType wanted) override;
    std::pair<Ref<Object>, std::string> ResolveOperation(const Data& link) override;
    bool IsChecking() const override { return false; }
    void Check(const TypeInfo&, void*, const Data&) override {}

protected:
    virtual Detail::Link ResolvePath(const Data& path, WantedType wanted);

    /// The asset as `wanted`, or for a template its root's first such component. Throws when it is neither.
    static std::pair<Object*, void*> Match(Object& asset, WantedType wanted, const Data& path);

    AssetStore& _store;
    TreeBuilder _trees;

private:
    class LateAsset;

    Detail::Link ResolveLink(const Data& link, WantedType wanted) const;
    Detail::Link ReadInPlace(const Data& data, WantedType wanted);

    bool _isReadingTrees = false;
    std::vector<Owned<Object>> _assetsInPlace;
};

}  // namespace Engine
