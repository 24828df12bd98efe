#pragma once

#include <map>
#include <optional>

#include "app/api/AssetCallbacks.h"
#include "engine/core/Strings.h"
#include "engine/scene/DataAsset.h"

namespace VEK::Pelora {

struct AssetInformation {
    static void Describe(Type<AssetInformation>& type);

    std::string Name;
    std::string Guid;
    /// Clean or full.
    std::string AssetBundle;
};

/// Says where each asset is. Names and GUIDs ignore letter case, and what is unknown gives none, "" or null.
class IProvideBundleName : public Interface {
public:
    /// None for an unknown name, unlike a record that names no bundle.
    virtual std::optional<std::string> GetAssetBundleName(const std::string& assetName) = 0;
    virtual std::string GetAssetName(const std::string& guid) = 0;
    virtual const AssetInformation* GetAssetInformation(const std::string& guid) = 0;
};

/// The asset database, which the packer writes. Of two records with one GUID or name, the later counts.
class AssetDatabaseReference : public DataAsset, public IProvideBundleName, public IPrepareAssetCallbackReceiver {
public:
    static void Describe(Type<AssetDatabaseReference>& type);

    PrepareAssetResult OnPrepareAsset() override { return PrepareAssetResult::AssetWasAlreadyPrepared; }
    std::optional<std::string> GetAssetBundleName(const std::string& assetName) override;
    std::string GetAssetName(const std::string& guid) override;
    const AssetInformation* GetAssetInformation(const std::string& guid) override;
    const AssetInformation* GetAssetInformationByName(const std::string& assetName);

private:
    using Index = std::map<std::string, const AssetInformation*, LessIgnoringCase>;

    const AssetInformation* Find(Index& index, std::string AssetInformation::* key, const std::string& value);

    std::vector<AssetInformation> _serializedAssetsInformation;
    Index _assetsInformationByGuid;
    Index _assetsInformationByName;
};

}  // namespace VEK::Pelora
