/*
 * Turns a check of the design tables into a bake check, which loads each ServerRules asset, skips
 * those without balancing and hands the function a Design built from the rest.
 */
#include "pack/game/DesignChecks.h"

namespace Pack {

using namespace Engine;
using namespace VEK::Pelora::LocalServer;

void AddDesignCheck(AssetKinds& kinds, std::function<void(BakeContext&, const Design&)> check) {
    kinds.checks.push_back([check = std::move(check)](BakeContext& context) {
        for (const PackedAsset& asset : context.Assets()) {
            if (asset.type != "ServerRules") continue;
            const auto rules = context.LoadAsset(Data(asset.name)).As<ServerRules>();
            if (!rules || !rules->balancing) continue;
            check(context, Design(*rules));
        }
    });
}

}  // namespace Pack
