/*
 * Collects the assets that an importer makes from one media file, naming each after the import and
 * tying its data to that file, so that later faults can point at a source.
 */
#include "pack/AssetKinds.h"

#include <filesystem>

namespace Pack {
namespace {

void FillInOrigins(Engine::Data& data, const Engine::Origin& origin) {
    // Data that already has an origin keeps it; its children are still visited, since they may
    // lack one.
    if (!data.origin.file) data.origin = origin;
    for (Engine::Data& child : data.Children()) FillInOrigins(child, origin);
}

}  // namespace

std::string Import::AddAsset(const std::string& subName, std::string type, Engine::Data fields) {
    FillInOrigins(fields, {std::make_shared<const std::string>(file), 1});
    assets.push_back({subName.empty() ? name : name + "#" + subName, Engine::AssetKind::DataAsset, std::move(type),
                      std::move(fields)});
    return assets.back().name;
}

std::string Import::AddTemplate(const std::string& subName, Engine::Data root) {
    // AddAsset appends, so the new asset is the last one when its kind is changed.
    std::string assetName = AddAsset(subName, "", std::move(root));
    assets.back().kind = Engine::AssetKind::Template;
    return assetName;
}

const std::string& Import::ReadNeighbour(const std::string& relativePath) const {
    // Normalised to match the keys: "../a.png" beside "x/y/m.fbx" becomes "x/a.png".
    const auto found = sources.find((std::filesystem::path(file).parent_path() / relativePath).lexically_normal());
    if (found == sources.end())
        Fail("'" + relativePath + "' is missing; put it beside this file, or export both again");
    return found->second;
}

void Import::Fail(const std::string& message) const {
    throw Engine::ContentError(file + ": " + message);
}

}  // namespace Pack
