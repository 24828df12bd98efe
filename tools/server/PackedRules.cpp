/*
 * Loads the server's rules from packed content and checks them before use. Starting from one path,
 * `TableReader` finds the bundle of each asset in the asset database, creates the object and
 * follows its links by calling itself. The objects are kept in `_assets`, which outlives the
 * reader, and `_rules` refers into them.
 */
#include "server/PackedRules.h"

#include "engine/assets/BundleFormat.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/TypeRegistry.h"
#include "server/game/Design.h"

namespace VEK::Pelora::LocalServer {
namespace {

using namespace Engine;

/// Reads an asset with all that it refers to, opening only the bundles that takes.
class TableReader final : public ContentReader {
public:
    TableReader(std::string platformFolder, std::vector<Owned<Object>>& assets)
        : _platformFolder(std::move(platformFolder)), _assets(assets) {
        RegisterBalancingTableTypes(_types);
        _types.Add<ServerRules>();
    }

    Detail::Link Resolve(const Data& path, WantedType wanted) override {
        const PackedAsset& packed = AssetIn(BundleOf(path.AsText()), path.AsText());
        // A copy of the owner, not a reference into `_assets`: reading the fields may resolve
        // further links, which append to the vector and can move its elements.
        const Owned<Object> asset = _assets.emplace_back(_types.Create(packed.type, wanted, path));
        // Passing the reader itself is what makes links inside the asset load too.
        _types.Of(*asset).Read(TypeInfo::AddressOf(*asset), packed.data, *this);
        return {wanted.cast(asset.Get()), asset.Life()};
    }

    std::pair<Ref<Object>, std::string> ResolveOperation(const Data& link) override {
        link.Fail("a table has no operations");
    }
    bool IsChecking() const override { return false; }
    void Check(const TypeInfo&, void*, const Data&) override {}

private:
    std::string BundleOf(const std::string& assetName) {
        // The database is fetched by fixed names, so this lookup does not need itself.
        const Data& database = AssetIn("AssetDatabaseBundle", "AssetDatabaseReference").data;
        for (const Data& record : database["_serializedAssetsInformation"].Items()) {
            if (record["Name"].AsText() == assetName) return record["AssetBundle"].AsText();
        }
        throw ContentError(fmt::format("The content in {} has no {}", _platformFolder, assetName));
    }

    // Decodes a bundle on first use and keeps it. The reference returned stays valid while others
    // are loaded, because a map does not move its elements.
    const PackedAsset& AssetIn(const std::string& bundleName, const std::string& assetName) {
        if (!_bundles.contains(bundleName)) {
            const auto file = ReadFile(_platformFolder + "/" + bundleName);
            if (!file) throw ContentError(fmt::format("Cannot read the bundle {}/{}", _platformFolder, bundleName));
            _bundles[bundleName] = DecodeBundle(*file);
        }
        const auto& assets = _bundles[bundleName].assets;
        const auto asset = std::ranges::find(assets, assetName, &PackedAsset::name);
        if (asset == assets.end() || asset->kind != AssetKind::DataAsset) {
            throw ContentError(fmt::format("The bundle {} has no data asset {}", bundleName, assetName));
        }
        return *asset;
    }

    std::string _platformFolder;
    std::vector<Owned<Object>>& _assets;
    TypeRegistry _types;
    std::map<std::string, PackedBundle> _bundles;
};

}  // namespace

PackedRules::PackedRules(const std::string& contentDirectory) {
    TableReader reader(contentDirectory + "/" + Application::kPlatform, _assets);
    Codec<Ref<ServerRules>>::Read(_rules, ServerRules::kPath, reader);
    // Runs once everything is linked; an exception leaves no `PackedRules` behind.
    CheckDesign(Design(*_rules));
}

}  // namespace VEK::Pelora::LocalServer
