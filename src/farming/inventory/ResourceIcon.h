/*
 * Loads a resource's icon from its id by way of its balancing asset.
 */
#pragma once

#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "content/api/IBalancingAssetMappingService.h"
#include "content/api/ResourceBalancingAsset.h"
#include "engine/render/Sprite.h"

namespace VEK::Pelora {

// Two loads are awaited in turn, so the caller's state may have changed when the icon arrives.
inline Task<Ref<Sprite>> LoadResourceIconAsync(int resourceId) {
    const auto asset =
        co_await Toolbox::Get<IBalancingAssetMappingService>()->GetAssetOfTypeAsync<ResourceBalancingAsset>(resourceId);
    co_return co_await asset->GetIconAsync(Toolbox::Get<IAssetsLoader>());
}

}  // namespace VEK::Pelora
