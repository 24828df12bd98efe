#pragma once

#include "app/api/Pelora.h"
#include "engine/core/ContentReader.h"

namespace VEK::Pelora {

// What the packer asks of an asset. A class offers it with `type.Check(&T::Validate)` or `type.Check(&T::Prepare)`.

class IValidateAssetCallbackReceiver : public Interface {
public:
    virtual bool IsAssetValid(std::string& errorEncountered) = 0;

    void Validate(ContentCheck& check) {
        if (std::string error; !IsAssetValid(error)) check.Fail(error);
    }
};

enum class PrepareAssetResult { AssetWasModified, AssetWasAlreadyPrepared, AssetFailedPreparation };

class IPrepareAssetCallbackReceiver : public Interface {
public:
    virtual PrepareAssetResult OnPrepareAsset() = 0;

    void Prepare(ContentCheck& check) {
        if (OnPrepareAsset() == PrepareAssetResult::AssetFailedPreparation) check.Fail("the preparation failed");
    }
};

}  // namespace VEK::Pelora
