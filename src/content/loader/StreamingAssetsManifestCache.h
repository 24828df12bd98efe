#pragma once

#include <set>
#include <string>

#include "engine/system/Json.h"

namespace VEK::Pelora {

/// The full names of the bundles that ship inside the app. Letter case counts.
class StreamingAssetsManifestCache {
public:
    explicit StreamingAssetsManifestCache(std::set<std::string> allBundles) : _allBundles(std::move(allBundles)) {}

    /// A file without the list ships nothing. Throws `JsonError`.
    static StreamingAssetsManifestCache Parse(std::string_view text) {
        const Engine::Json file = Engine::Json::Parse(text);
        std::set<std::string> names;
        for (const Engine::Json& name : file["_serializedAllBundles"].Elements()) names.insert(name.AsText());
        return StreamingAssetsManifestCache(std::move(names));
    }

    bool Contains(const std::string& assetBundleName) const { return _allBundles.contains(assetBundleName); }
    const std::set<std::string>& GetAllBundles() const { return _allBundles; }
    void Remove(const std::string& assetBundleName) { _allBundles.erase(assetBundleName); }

private:
    std::set<std::string> _allBundles;
};

}  // namespace VEK::Pelora
