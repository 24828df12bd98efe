/*
 * Builds the data of a mapping from the balancing assets in the bake context, as three parallel
 * lists of guid, type and id, and registers that baker by asset type name.
 */
#include <map>
#include <string>
#include <utility>

#include "pack/game/GameAssetKinds.h"

namespace Pack {
namespace {

using namespace Engine;

Data BakeMapping(const Data&, BakeContext& context) {
    Data guids = Data::List();
    Data types = Data::List();
    Data ids = Data::List();
    std::map<std::pair<std::string, std::int64_t>, const Data*> mapped;
    for (const PackedAsset& asset : context.Assets()) {
        // Matches by suffix, so QuestTaskBalancingAsset is taken and BalancingAssetMappingService
        // is not.
        if (!asset.type.ends_with("BalancingAsset")) continue;
        const Data& id = asset.data["_id"];
        // The type is part of the key: two types may share id 7, but one type may not use it
        // twice.
        if (const auto [first, isNew] = mapped.emplace(std::pair(asset.type, id.AsInteger()), &id); !isNew) {
            // Assets come in the order of their names: the one written later is told of the one written first.
            const auto place = [](const Data& data) {
                // Orders by file, then line, so a:40 comes before b:3; an id without a file sorts
                // first.
                return std::pair(data.origin.file ? *data.origin.file : std::string(), data.origin.line);
            };
            const auto [earlier, later] =
                place(id) < place(*first->second) ? std::pair(&id, first->second) : std::pair(first->second, &id);
            later->Fail("another " + asset.type + " has this id, at " + earlier->origin.Where() +
                        "; give one of them another id");
        }
        // Append to all three lists together, as one index must describe one asset in each.
        guids.Append(GuidOf(asset.name));
        types.Append(asset.type);
        ids.Append(id);
    }
    return Data::Map(
        {{"_allBalancingAssetGuids", guids}, {"_matchingAssetTypes", types}, {"_matchingBalancingIds", ids}});
}

}  // namespace

void AddPresentationKinds(AssetKinds& kinds) {
    kinds.bakers["BalancingAssetMappingService"] = BakeMapping;
}

}  // namespace Pack
