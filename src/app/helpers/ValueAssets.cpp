#include "app/api/ValueAssets.h"

namespace VEK::Pelora {

void ScriptableAssetGuid::Describe(Type<ScriptableAssetGuid>& type) {
    type.Field("_assetGuid", &ScriptableAssetGuid::_assetGuid).Property("AssetGUID", &ScriptableAssetGuid::AssetGUID);
}

void ScriptableSpriteGuid::Describe(Type<ScriptableSpriteGuid>& type) {
    type.Field("_assetGuid", &ScriptableSpriteGuid::_assetGuid).Property("AssetGUID", &ScriptableSpriteGuid::AssetGUID);
}

void ScriptableViewGuid::Describe(Type<ScriptableViewGuid>& type) {
    type.Field("_viewGuid", &ScriptableViewGuid::_viewGuid)
        .Property("ViewGUID", &ScriptableViewGuid::ViewGUID)
        .Check(&ScriptableViewGuid::Validate);
}

bool ScriptableViewGuid::IsAssetValid(std::string& errorEncountered) {
    errorEncountered = _viewGuid.empty() ? "Reference cannot be null" : "";
    return errorEncountered.empty();
}

}  // namespace VEK::Pelora
