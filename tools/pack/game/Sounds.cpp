/*
 * Turns each named sound into two assets, a definition and a reference that holds its guid and a
 * numeric id, then bakes the references into one mapping. Ids come from a hash of the name alone,
 * so nothing keeps them apart until the baker, which sees them all, fails on a repeat.
 */
#include <map>

#include "engine/core/Strings.h"
#include "pack/game/GameAssetKinds.h"

namespace Pack {
namespace {

using namespace Engine;

constexpr const char* kReferenceType = "AudioAssetReference";

/// Above 0, and the same in every content build.
int IdOf(const std::string& name) {
    // Seven hex digits reach at most 268435455, so the value and the added 1 fit an int.
    return std::stoi(ToHex(Sha256(name)).substr(0, 7), nullptr, 16) + 1;
}

std::vector<PackedAsset> MakeSound(const std::string& name, const Data& fields) {
    const std::string definition = "sounds/definitions#" + name;
    return {{definition, AssetKind::DataAsset, "PeloraAudioAsset", fields},
            {"sounds#" + name, AssetKind::DataAsset, kReferenceType,
             Data::Map({{"_audioAssetReference", GuidOf(definition)}, {"_id", IdOf(name)}})}};
}

Data BakeMapping(const Data&, BakeContext& context) {
    std::map<std::string, std::string> namesByGuid;
    for (const PackedAsset& asset : context.Assets()) {
        // For "sounds#door" this keeps "door"; a name with neither mark is kept whole, since npos
        // + 1 is 0.
        namesByGuid[GuidOf(asset.name)] = asset.name.substr(asset.name.find_last_of("/#") + 1);
    }

    Data references = Data::List();
    Data keys = Data::List();
    Data values = Data::List();
    std::map<std::int64_t, const Data*> ids;
    for (const PackedAsset& asset : context.Assets()) {
        if (asset.type != kReferenceType) continue;
        const Data& id = asset.data["_id"];
        if (const auto [other, isNew] = ids.emplace(id.AsInteger(), &asset.data); !isNew) {
            asset.data.Fail("the sound at " + other->second->origin.Where() + " has the same id; rename one of them");
        }
        // The three lists grow together, so one index means the same sound in each.
        references.Append(GuidOf(asset.name));
        keys.Append(namesByGuid[asset.data["_audioAssetReference"].AsText()]);
        values.Append(id);
    }
    return Data::Map({{"_references", references}, {"_audioAssetKeys", keys}, {"_audioAssetValues", values}});
}

}  // namespace

void AddSoundKinds(AssetKinds& kinds) {
    kinds.lists["sounds"] = MakeSound;
    kinds.bakers["SoundMappingService"] = BakeMapping;
}

}  // namespace Pack
