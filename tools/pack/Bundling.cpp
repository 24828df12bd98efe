/*
 * Turns the source files and their layout into the encoded files of a content build. PackContent
 * parses the layout, reads the library and gives both to a Bundler, which works in a fixed order.
 * The built-in store comes first, since the names that go into it decide which assets become mere
 * aliases in the bundles. The bundles follow, with the direct dependencies between them, and the
 * encoding comes last, since the manifest needs the hash of each finished bundle and the whole
 * chain of its dependencies.
 */
#include "pack/Bundling.h"

#include "engine/assets/BundleManifest.h"
#include "engine/core/Application.h"
#include "engine/core/Strings.h"
#include "pack/Library.h"
#include "pack/Yaml.h"

namespace Pack {
namespace {

using namespace Engine;

constexpr const char* kDatabaseBundle = "AssetDatabaseBundle";
constexpr const char* kDatabaseAsset = "AssetDatabaseReference";
constexpr const char* kDefaultLayout = "bundles: {main: {paths: [''], shipped: true}}";

struct Bundle {
    PackedBundle packed;
    bool isShipped = false;
    bool isVariant = false;
    // Full names, with the variant, as in the keys of `_bundles`, so that CollectDependencies can
    // look each one up.
    std::set<std::string> dependencies;
};

// A prefix has to end at a whole step of the name: "art/ui" covers "art/ui", "art/ui/button" and
// "art/ui#button", but not "art/uikit/button", where a 'k' follows.
bool Covers(const std::string& prefix, const std::string& name) {
    return name.starts_with(prefix) &&
           (prefix.empty() || name.size() == prefix.size() || name[prefix.size()] == '/' || name[prefix.size()] == '#');
}

Data ListOf(const std::set<std::string>& names) {
    return Data::List({names.begin(), names.end()});
}

class Bundler {
public:
    Bundler(const Library& library, Data layout) : _library(library), _layout(std::move(layout)) {
        _layout.RequireKeysAmong({"builtIn", "bundles"});
    }

    PackedFiles Run() {
        if (const Data* builtIn = _layout.Find("builtIn")) FillBuiltInStore(*builtIn);
        FillBundles();
        return Write();
    }

private:
    void FillBuiltInStore(const Data& rules) {
        rules.RequireKeysAmong({"scenes", "assets"});
        // The asset is stored under its own name, and the alias is a second entry whose data is
        // that name. An alias that equals the name needs no second entry.
        const auto addAlias = [this](std::string alias, const Data& path) {
            const SourceAsset& asset = _library.Named(path);
            AddBuiltIn(asset.packed.name);
            if (alias != asset.packed.name)
                _builtIn.assets.push_back({std::move(alias), AssetKind::Alias, "", asset.packed.name});
        };
        if (const Data* scenes = rules.Find("scenes")) {
            // The place in the list, counted from 0, gives the alias, so moving a scene in the
            // layout changes the name that it is found by.
            int buildIndex = 0;
            for (const Data& path : scenes->Items()) addAlias(BuiltInSceneName(buildIndex++), path);
        }
        if (const Data* assets = rules.Find("assets")) {
            for (const std::string& alias : assets->Keys()) addAlias(alias, (*assets)[alias]);
        }
    }

    /// With all that it refers to, since the store must work with no bundle open.
    void AddBuiltIn(const std::string& name) {
        // The name is entered before its references are followed, which ends the recursion where
        // two assets refer to each other.
        if (!_builtInNames.insert(name).second) return;
        const SourceAsset& asset = _library.Named(name);
        _builtIn.assets.push_back(asset.packed);
        for (const std::string& reference : asset.references) AddBuiltIn(reference);
    }

    /// The bundle with the longest path that covers the asset.
    std::string CleanBundleName(const SourceAsset& asset) const {
        const Data& bundles = _layout["bundles"];
        // The longest prefix wins: with the paths "art" and "art/ui", the asset "art/ui/button"
        // matches with 3 and with 6 characters and goes by the second. Between equal lengths, the
        // one met first stays.
        std::optional<std::pair<std::size_t, std::string>> best;
        for (const std::string& name : bundles.Keys()) {
            bundles[name].RequireKeysAmong({"paths", "shipped"});
            for (const Data& path : bundles[name]["paths"].Items()) {
                const std::string& prefix = path.AsText();
                if (Covers(prefix, asset.packed.name) && (!best || prefix.size() > best->first))
                    best = {prefix.size(), name};
            }
        }
        if (!best) bundles.Fail("no bundle has a path that covers '" + asset.packed.name + "'");
        return best->second;
    }

    // An asset of the variant "large" in the bundle "signs" goes into "signs.large", a plain one
    // into "signs".
    std::string FullBundleName(const SourceAsset& asset) const {
        return CleanBundleName(asset) + (asset.variant.empty() ? "" : "." + asset.variant);
    }

    void FillBundles() {
        std::map<std::string, std::string> bundleByAsset;
        std::map<std::string, bool> hasVariants;
        for (const SourceAsset& asset : _library.Assets()) {
            const std::string& name = asset.packed.name;
            const std::string cleanName = CleanBundleName(asset);
            const Data& rules = _layout["bundles"][cleanName];
            Bundle& bundle = _bundles[FullBundleName(asset)];
            bundle.isShipped = rules.Find("shipped") && rules["shipped"].AsBool();
            bundle.isVariant = !asset.variant.empty();
            // The first asset of a bundle settles whether it holds variants: emplace leaves an
            // existing entry alone and gives it back, so any later asset that differs is refused.
            if (hasVariants.emplace(cleanName, bundle.isVariant).first->second != bundle.isVariant)
                rules.Fail("'" + name + "' mixes variants and plain assets in one bundle");
            // The name without the variant: all variants of an asset share one name and so one
            // record.
            bundleByAsset[name] = cleanName;

            // What the built-in store holds is not packed twice. The alias leads to the same name
            // there, and its references add no dependencies, since the store holds those as well.
            if (_builtInNames.contains(name)) {
                bundle.packed.assets.push_back({name, AssetKind::Alias, "", name});
                continue;
            }
            bundle.packed.assets.push_back(asset.packed);
            for (const std::string& reference : asset.references) {
                const SourceAsset& other = _library.Named(reference);
                // Names without the variant are compared, so that a reference within one bundle is
                // no dependency, whichever variant Named finds for it.
                if (!_builtInNames.contains(reference) && CleanBundleName(other) != cleanName) {
                    bundle.dependencies.insert(FullBundleName(other));
                }
            }
        }

        Data records = Data::List();
        for (const auto& [name, bundle] : bundleByAsset) {
            records.Append(Data::Map({{"Name", name}, {"Guid", GuidOf(name)}, {"AssetBundle", bundle}}));
        }
        // Added after the loop, so the records do not list the database itself. It is shipped
        // whatever the layout says.
        _bundles[kDatabaseBundle].isShipped = true;
        _bundles[kDatabaseBundle].packed.assets.push_back({kDatabaseAsset, AssetKind::DataAsset, kDatabaseAsset,
                                                           Data::Map({{"_serializedAssetsInformation", records}})});
    }

    void CollectDependencies(const std::string& name, std::set<std::string>& all) const {
        for (const std::string& dependency : _bundles.at(name).dependencies) {
            // Only a name that is new to the set is followed, so bundles that depend on each other
            // do not recurse forever.
            if (all.insert(dependency).second) CollectDependencies(dependency, all);
        }
    }

    PackedFiles Write() {
        const std::string platform = Application::kPlatform;
        const std::string folder = platform + "/";
        PackedFiles files;
        Data entries = Data::List();
        std::vector<std::string> shipped;
        for (auto& [name, bundle] : _bundles) {
            bundle.packed.name = name;
            const std::string& file = files.content[folder + name] = EncodeBundle(bundle.packed);
            if (bundle.isShipped) {
                files.app[folder + name] = file;
                shipped.push_back('"' + name + '"');
            }
            std::set<std::string> all;
            CollectDependencies(name, all);
            // A cycle leads back to the start: where "main" needs "ui" and "ui" needs "main", the
            // walk from "main" collects both, and a bundle must not be listed as its own
            // dependency.
            all.erase(name);
            entries.Append(Data::Map({{"name", name},
                                      {"hash", BundleHash(file)},
                                      {"isVariant", bundle.isVariant},
                                      {"directDependencies", ListOf(bundle.dependencies)},
                                      {"allDependencies", ListOf(all)}}));
        }

        const std::string manifest = EncodeBundle({platform,
                                                   {{BundleManifest::kAssetName, AssetKind::DataAsset, "BundleManifest",
                                                     Data::Map({{"bundles", entries}})}}});
        // The version is the hash of the manifest, which itself holds the hash of each bundle, so
        // a change in a bundle reaches the version too.
        const std::string version = R"({"version": ")" + BundleHash(manifest) + "\"}\n";
        for (Files* place : {&files.content, &files.app}) {
            (*place)[folder + platform] = manifest;
            (*place)[folder + "version.json"] = version;
        }
        files.app[folder + "StreamingBundlesManifest.json"] =
            R"({"_serializedAllBundles": [)" + Join(shipped, ", ") + "]}\n";
        // Goes to the app alone, and is written even when the layout names nothing built in.
        files.app[kBuiltInStoreName] = EncodeBundle(_builtIn);
        return files;
    }

    const Library& _library;
    Data _layout;
    PackedBundle _builtIn{kBuiltInStoreName};
    std::set<std::string> _builtInNames;
    std::map<std::string, Bundle> _bundles;
};

}  // namespace

PackedFiles PackContent(const Files& sources, const AssetKinds& kinds) {
    const auto layoutFile = sources.find(Library::kLayoutFile);
    std::vector<Data> guidPaths;
    Data layout =
        ParseYaml(Library::kLayoutFile, layoutFile == sources.end() ? kDefaultLayout : layoutFile->second, guidPaths);
    // The library's constructor also bakes and checks, so content with faults throws here, before
    // anything is bundled. The temporary lives until Run returns, which the Bundler's reference to
    // it relies on.
    return Bundler(Library(sources, kinds), std::move(layout)).Run();
}

}  // namespace Pack
