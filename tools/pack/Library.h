#pragma once

#include <set>

#include "pack/AssetKinds.h"

namespace Pack {

struct SourceAsset {
    Engine::PackedAsset packed;
    /// From a folder named "name.variant"; usually empty.
    std::string variant;
    /// The assets that it refers to directly, found by the check.
    std::set<std::string> references;
};

/// Every asset of a content build in packed form: read, imported, expanded, baked and checked. Any fault throws
/// `Engine::ContentError`. The types must be registered.
class Library {
public:
    /// The file that says how assets are bundled; it is no asset itself.
    static constexpr const char* kLayoutFile = "bundles.yaml";

    Library(const Files& sources, const AssetKinds& kinds);

    /// In order of their files' paths.
    std::vector<SourceAsset>& Assets() { return _assets; }
    const std::vector<SourceAsset>& Assets() const { return _assets; }
    /// The first variant. Fails at `path` with the nearest name.
    const SourceAsset& Named(const Engine::Data& path) const;

    /// The body of every list file with that key.
    std::vector<Engine::Data> Lists(const std::string& key) const;

    /// The first variant of every asset.
    Engine::PackedBundle AsOneBundle() const;

private:
    enum class Progress { Written, Expanding, Expanded, Failed };

    void ReadFile(const std::string& file, const Files& sources, const AssetKinds& kinds);
    /// False unless the document is a list file.
    bool ReadList(const std::string& variant, const Engine::Data& document, const AssetKinds& kinds);
    void ReadYaml(const std::string& name, const std::string& variant, const Engine::Data& document);
    void Add(Engine::PackedAsset packed, const std::string& variant);
    void Expand(std::size_t index);
    /// What to do about a name that no asset has and none comes close to; names the file that would give it, where
    /// the name is that of a file and there is none.
    std::string AdviceOnMissing(const std::string& name) const;

    std::vector<SourceAsset> _assets;
    std::vector<Progress> _progress;
    std::multimap<std::string, std::size_t> _indexByName;
    /// The name that each source file gives, with or without an asset of that name.
    std::set<std::string> _fileNames;
    /// The files that the packer reads nothing of, such as a YAML file saved as .yml, by the name that they would give.
    std::map<std::string, std::string> _unreadFiles;
    std::vector<Engine::Data> _guidPaths;
    std::map<std::string, std::vector<Engine::Data>> _lists;
};

}  // namespace Pack
