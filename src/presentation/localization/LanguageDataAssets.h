#pragma once

#include "app/api/AssetCallbacks.h"
#include "engine/scene/DataAsset.h"

namespace VEK::Pelora {

/// The culture table: which languages there are, and which one serves a device that fits none.
class LanguageDataAssets : public DataAsset,
                           public IValidateAssetCallbackReceiver,
                           public IPrepareAssetCallbackReceiver {
public:
    struct LanguageDataAssetRecord {
        static void Describe(Type<LanguageDataAssetRecord>& type);

        std::string ToString() const;

        std::string CultureCode;
        std::string LanguageCode;
        /// Of its `LanguageData`.
        std::string Guid;
    };

    static void Describe(Type<LanguageDataAssets>& type);

    const std::vector<LanguageDataAssetRecord>& Cultures() const { return _cultures; }
    /// Throws when the index is outside the table.
    const LanguageDataAssetRecord& DefaultCulture() const;
    /// The record of that culture, or else the last of its language, or else null. The code is in lower case.
    const LanguageDataAssetRecord* GetAssetInformation(const std::string& localeCode) const;

    bool IsAssetValid(std::string& errorEncountered) override;
    PrepareAssetResult OnPrepareAsset() override { return PrepareAssetResult::AssetWasAlreadyPrepared; }

private:
    std::vector<LanguageDataAssetRecord> _cultures;
    std::string _defaultCultureCode = "en-US";
    int _indexOfDefaultCulture = 0;
};

}  // namespace VEK::Pelora
