/*
 * Registers the content module's classes in the given registry: the balancing tables, the asset
 * bundle loader, the services with their initializers, the assets that present balancing records,
 * and the nodes. Content can name a class only once it has been added, so a new one belongs in the
 * matching group.
 */
#include "content/api/ContentTypes.h"

#include "content/api/BuildingBalancingAsset.h"
#include "content/api/BuildingFeatureBalancingAsset.h"
#include "content/api/ChapterBalancingAsset.h"
#include "content/api/CharacterBalancingAsset.h"
#include "content/api/ConstantAssetMap.h"
#include "content/api/FieldRecipeBalancingAsset.h"
#include "content/api/MerchantBalancingAsset.h"
#include "content/api/ResourceBalancingAsset.h"
#include "content/api/SceneBalancingAsset.h"
#include "content/api/StickerBalancingAsset.h"
#include "content/balancing/BalancingAssetMappingService.h"
#include "content/balancing/BalancingService.h"
#include "content/loader/ScriptableAssetBundleVersion.h"
#include "content/loader/ScriptableAssetsLoader.h"
#include "content/nodes/ContentNodes.h"
#include "engine/core/TypeRegistry.h"

namespace VEK::Pelora {

void RegisterContentTypes(TypeRegistry& types) {
    // Adds the container, the constants and the table and record classes, which are listed apart
    // from this function.
    RegisterBalancingTableTypes(types);
    types.Add<AssetBundlesConfig, AssetBundlesVariants, AssetDatabaseReference, ScriptableAssetsLoader,
              ScriptableAssetBundleVersion>();
    types.Add<BalancingService, MonoBalancingInitializer, BalancingAssetMappingService,
              MonoBalancingAssetMappingInitializer>();
    // ABalancingAsset is missing here because it is abstract: RecordClass has no body there, so
    // only concrete classes can be created.
    types.Add<BuildingBalancingAsset, BuildingFeatureBalancingAsset, ChapterBalancingAsset, CharacterBalancingAsset,
              ConstantAssetMap, FieldRecipeBalancingAsset, MerchantBalancingAsset, QuestBalancingAsset,
              QuestTaskBalancingAsset, ResourceBalancingAsset, SceneBalancingAsset, StickerBalancingAsset>();
    types.Add<GetResourceIconGuid, GetResourceNameLocaKey, LoadSceneObjectByGuidNode>();
}

}  // namespace VEK::Pelora
