#pragma once

#include <functional>
#include <map>

#include "engine/assets/BundleFormat.h"
#include "engine/scene/SceneObject.h"

namespace Pack {

struct SourceAsset;

/// Source files by their path from the source folder.
using Files = std::map<std::string, std::string>;

/// One media file on its way in.
struct Import {
    /// The name of its main asset: the path without the extension.
    std::string name;
    const std::string& file;
    const std::string& bytes;
    /// From the YAML file "<file>.import"; null without one.
    Engine::Data settings;
    const Files& sources;
    std::vector<Engine::PackedAsset> assets;

    /// `subName` is empty for the main asset. Both return the name by which content refers to it.
    std::string AddAsset(const std::string& subName, std::string type, Engine::Data fields);
    /// `root` is an object as YAML would write it.
    std::string AddTemplate(const std::string& subName, Engine::Data root);

    /// A file that it names relative to itself.
    const std::string& ReadNeighbour(const std::string& relativePath) const;
    [[noreturn]] void Fail(const std::string& message) const;
};

/// What a baker may read. Each operation fails at `path` when that names nothing of the kind.
class BakeContext {
public:
    virtual ~BakeContext() = default;

    /// The dormant roots of a scene, or the one of a template.
    virtual std::vector<Engine::Owned<Engine::SceneObject>> LoadTrees(const Engine::Data& path) = 0;
    virtual Engine::Ref<Engine::Object> LoadAsset(const Engine::Data& path) = 0;

    /// Every asset as it was written.
    virtual const std::vector<Engine::PackedAsset>& Assets() const = 0;
    /// The body of every list file with that key; see `AssetKinds::lists`.
    virtual std::vector<Engine::Data> Lists(const std::string& key) const = 0;
};

/// How the facilities teach the packer their kinds of asset.
struct AssetKinds {
    /// By file extension, such as ".png".
    std::map<std::string, std::function<void(Import&)>> importers;
    /// By class. A data asset with a `bake` key gets the fields that its baker makes of that key's value.
    std::map<std::string, std::function<Engine::Data(const Engine::Data& settings, BakeContext&)>> bakers;
    /// By the one key of a YAML file, such as "texts": the assets that a named entry under that key stands for.
    std::map<std::string, std::function<std::vector<Engine::PackedAsset>(const std::string&, const Engine::Data&)>>
        lists;
    /// Checks across assets, such as of scenes against tables. They read what was baked, and run once every asset has
    /// passed its own checks. Each throws `Engine::ContentError` with all that it finds.
    std::vector<std::function<void(BakeContext&)>> checks;
    /// Words a fault met in reading a data asset more fully where the sources say more, such as which id a row of the
    /// name written has; gives the fault as it stands otherwise. Null for none.
    std::function<std::string(const std::string& fault, const std::vector<SourceAsset>& assets)> explainReading;
};

/// Those of tools/pack/importers.
AssetKinds EngineAssetKinds();
/// Those, and the ones of tools/pack/game.
AssetKinds AllAssetKinds();

}  // namespace Pack
