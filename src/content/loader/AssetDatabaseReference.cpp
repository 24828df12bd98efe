/*
 * Answers lookups in the asset database by GUID or by name, each through an index of its own. The
 * first lookup of a kind builds its index from the serialized records, and the getters turn the
 * found record, or null, into their own form of answer. The indexes hold pointers into the record
 * list, so that list must not change once a lookup has been made.
 */
#include "content/loader/AssetDatabaseReference.h"

namespace VEK::Pelora {

void AssetInformation::Describe(Type<AssetInformation>& type) {
    type.Field("Name", &AssetInformation::Name)
        .Field("Guid", &AssetInformation::Guid)
        .Field("AssetBundle", &AssetInformation::AssetBundle);
}

void AssetDatabaseReference::Describe(Type<AssetDatabaseReference>& type) {
    type.Field("_serializedAssetsInformation", &AssetDatabaseReference::_serializedAssetsInformation);
}

std::optional<std::string> AssetDatabaseReference::GetAssetBundleName(const std::string& assetName) {
    const AssetInformation* record = GetAssetInformationByName(assetName);
    return record ? std::optional(record->AssetBundle) : std::nullopt;
}

std::string AssetDatabaseReference::GetAssetName(const std::string& guid) {
    const AssetInformation* record = GetAssetInformation(guid);
    return record ? record->Name : "";
}

const AssetInformation* AssetDatabaseReference::GetAssetInformation(const std::string& guid) {
    return Find(_assetsInformationByGuid, &AssetInformation::Guid, guid);
}

const AssetInformation* AssetDatabaseReference::GetAssetInformationByName(const std::string& assetName) {
    return Find(_assetsInformationByName, &AssetInformation::Name, assetName);
}

const AssetInformation* AssetDatabaseReference::Find(Index& index, std::string AssetInformation::* key,
                                                     const std::string& value) {
    // The keys ignore letter case: of two records named "Icon" and "icon", the second replaces the
    // pointer of the first.
    if (index.empty()) {
        for (const AssetInformation& record : _serializedAssetsInformation) index[record.*key] = &record;
    }
    const auto found = index.find(value);
    return found == index.end() ? nullptr : found->second;
}

}  // namespace VEK::Pelora
