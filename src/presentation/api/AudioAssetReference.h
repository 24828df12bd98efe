#pragma once

#include "app/api/Pelora.h"
#include "engine/scene/DataAsset.h"

namespace VEK::Pelora {

/// How content names a sound, as `sounds#name`. Code plays it by its id through `ISoundMappingService`.
class AudioAssetReference : public DataAsset {
public:
    static void Describe(Type<AudioAssetReference>& type) {
        type.Field("_audioAssetReference", &AudioAssetReference::_audioAssetReference)
            .Field("_id", &AudioAssetReference::_id)
            .Property("Id", &AudioAssetReference::Id);
    }

    /// The GUID of its `AudioAsset`.
    const std::string& AssetReference() const { return _audioAssetReference; }
    void SetAssetReference(std::string guid) { _audioAssetReference = std::move(guid); }
    int Id() const { return _id; }
    void SetId(int id) { _id = id; }

private:
    std::string _audioAssetReference;
    int _id = 0;
};

}  // namespace VEK::Pelora
