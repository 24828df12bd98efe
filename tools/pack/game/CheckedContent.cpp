/*
 * Loads the balancing assets once, in the constructor, for derived checks to read. Those report
 * through `Fail`, which only collects messages, so a check must end with `SayFaults` to have them
 * thrown. `NameOf` and `Exists` look up by GUID, ignoring case, while `Packed` compares names.
 */
#include "pack/game/CheckedContent.h"

#include <algorithm>

#include "engine/core/Origins.h"

namespace Pack {

using namespace Engine;
using namespace VEK::Pelora::Balancing;

std::string At(const Origin& origin, const std::string& message) {
    return origin.file ? origin.Where() + ": " + message : message;
}

std::string Written(const Origin& origin) {
    return origin.file ? " (" + origin.Where() + ")" : "";
}

CheckedContent::CheckedContent(BakeContext& context) : _context(context) {
    for (const PackedAsset& asset : context.Assets()) {
        // Done whatever the type, so that `NameOf` and `Exists` also know assets that no branch
        // below loads.
        _nameByGuid[GuidOf(asset.name)] = asset.name;
        // Once `_tables` is set, a later container matches no branch and is not loaded.
        if (asset.type == "BalancingDataContainer" && !_tables) {
            _tables = context.LoadAsset(Data(asset.name)).As<BalancingDataContainer>();
        } else if (asset.type == "ChapterBalancingAsset") {
            _chapters.push_back(context.LoadAsset(Data(asset.name)).As<ChapterBalancingAsset>());
        } else if (asset.type == "QuestBalancingAsset") {
            _quests.push_back(context.LoadAsset(Data(asset.name)).As<QuestBalancingAsset>());
            // The raw pointer stays valid as a key because `_quests` holds the reference.
            _questNames[_quests.back().Get()] = asset.name;
        } else if (asset.type == "QuestTaskBalancingAsset") {
            _tasks.push_back(context.LoadAsset(Data(asset.name)).As<QuestTaskBalancingAsset>());
        } else if (asset.type == "CharacterBalancingAsset") {
            _characters.push_back(context.LoadAsset(Data(asset.name)).As<CharacterBalancingAsset>());
        }
    }
}

void CheckedContent::SayFaults() const {
    if (!_faults.empty()) throw ContentError(Join(_faults, "\n"));
}

// Text that is no known GUID comes back unchanged, so a name may be passed too.
std::string CheckedContent::NameOf(const std::string& guidOrName) const {
    const auto name = _nameByGuid.find(guidOrName);
    return name != _nameByGuid.end() ? name->second : guidOrName;
}

bool CheckedContent::Exists(const std::string& name) const {
    return _nameByGuid.contains(GuidOf(name));
}

// The result points into the context's own list and must not outlive it; null if no name matches.
const PackedAsset* CheckedContent::Packed(const std::string& name) const {
    const auto& assets = _context.Assets();
    const auto found = std::ranges::find(assets, name, &PackedAsset::name);
    return found == assets.end() ? nullptr : &*found;
}

}  // namespace Pack
