#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/ContentFaults.h"
#include "pack/game/GameAssetKinds.h"

namespace Pack {
namespace {

using namespace Engine;

/// The largest that the game shows a resource's icon, on the level-up card, in the pixels of its 1920 x 1080 layout.
constexpr int kShownAt = 180;
/// What the sample's icons are drawn at.
constexpr int kWanted = 192;
/// Below this an icon blurs where it is shown large; above, it takes memory for nothing.
constexpr int kSmallest = 96;
constexpr int kLargest = 512;

/// That each resource names an icon, and of what size the pictures are: every resource that the player holds shows
/// its icon in the bag, the shop or a quest's rewards, and is an empty tile there without one.
void CheckIcons(BakeContext& context) {
    std::map<std::string, const PackedAsset*> spriteByGuid;
    for (const PackedAsset& asset : context.Assets()) {
        if (asset.type == "Sprite") spriteByGuid.emplace(GuidOf(asset.name), &asset);
    }
    ContentFaults faults;
    std::set<const PackedAsset*> said;
    for (const PackedAsset& asset : context.Assets()) {
        if (asset.type != "ResourceBalancingAsset") continue;
        const Data* icon = asset.data.Find("_iconRef");
        if (!icon || icon->IsNull() || icon->AsText().empty()) {
            const std::size_t key = asset.name.find('#');
            faults.Collect([&] {
                asset.data.Fail(fmt::format(
                    "_iconRef is missing, so the bag and the shop show this resource as an empty tile; name its icon, "
                    "as in _iconRef: !guid art/icons/{}",
                    key == std::string::npos ? "NAME" : asset.name.substr(key + 1)));
            });
            continue;
        }
        const auto sprite = spriteByGuid.find(icon->AsText());
        if (sprite == spriteByGuid.end() || !said.insert(sprite->second).second) continue;
        const Data& picture = sprite->second->data;
        const std::int64_t width = picture["width"].AsInteger();
        const std::int64_t height = picture["height"].AsInteger();
        if (std::min(width, height) >= kSmallest && std::max(width, height) <= kLargest) continue;
        faults.Collect([&] {
            throw ContentError(fmt::format(
                "{}: the game shows a resource's icon at up to {} pixels, but this icon of {} is {} x {}, which {}; "
                "make it {} x {} (from {} to {} pixels a side)",
                picture.origin.file ? *picture.origin.file : sprite->second->name, kShownAt, asset.name, width, height,
                std::min(width, height) < kSmallest ? "blurs" : "takes memory for nothing", kWanted, kWanted, kSmallest,
                kLargest));
        });
    }
    faults.ThrowIfAny();
}

}  // namespace

void AddIconChecks(AssetKinds& kinds) {
    kinds.checks.push_back(CheckIcons);
}

}  // namespace Pack
