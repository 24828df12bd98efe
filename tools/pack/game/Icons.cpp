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

/// A pixel less opaque than this shows nothing over the tile behind it.
constexpr unsigned char kSeen = 16;

/// The part of a picture that shows, in pixels; empty where nothing does.
struct Drawn {
    int width = 0;
    int height = 0;
};

Drawn DrawnOf(const Data& picture) {
    const Data* pixels = picture.Find("pixels");
    const std::int64_t width = picture["width"].AsInteger();
    const std::int64_t height = picture["height"].AsInteger();
    if (!pixels || width < 1 || height < 1 || std::int64_t(pixels->AsBytes().size()) < width * height * 4) {
        return {int(width), int(height)};
    }
    const std::string& rgba = pixels->AsBytes();
    std::int64_t left = width, right = -1, bottom = height, top = -1;
    for (std::int64_t y = 0; y < height; ++y) {
        for (std::int64_t x = 0; x < width; ++x) {
            if (static_cast<unsigned char>(rgba[std::size_t((y * width + x) * 4 + 3)]) < kSeen) continue;
            left = std::min(left, x), right = std::max(right, x), bottom = std::min(bottom, y), top = std::max(top, y);
        }
    }
    return right < 0 ? Drawn{} : Drawn{int(right - left + 1), int(top - bottom + 1)};
}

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
        const std::string file = picture.origin.file ? *picture.origin.file : sprite->second->name;
        // A drawing at a tenth of its canvas, or beyond it, as an SVG of another size than the art's makes.
        if (const Drawn drawn = DrawnOf(picture); drawn.width * 4 < width && drawn.height * 4 < height) {
            faults.Collect([&] {
                throw ContentError(fmt::format(
                    "{}: this icon of {} {}, so the game shows {}; draw it across its canvas, as the sample's icons "
                    "are on 64 x 64 units",
                    file, asset.name,
                    drawn.width == 0 ? "is transparent all over"
                                     : fmt::format("is drawn on {} x {} of its {} x {} pixels", drawn.width,
                                                   drawn.height, width, height),
                    drawn.width == 0 ? "nothing of it" : "a speck"));
            });
            continue;
        }
        if (std::min(width, height) >= kSmallest && std::max(width, height) <= kLargest) continue;
        faults.Collect([&] {
            throw ContentError(fmt::format(
                "{}: the game shows a resource's icon at up to {} pixels, but this icon of {} is {} x {}, which {}; "
                "make it {} x {} (from {} to {} pixels a side)",
                file, kShownAt, asset.name, width, height,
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
