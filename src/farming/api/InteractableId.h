#pragma once

#include "app/api/AssetCallbacks.h"
#include "engine/scene/DataAsset.h"

namespace VEK::Pelora {

/// On the entity of every spot.
struct InteractableSpot {
    int Id = 0;
};

/// On a spot that a graph has switched off.
struct InputDisabled {};

/// The id of one spot, as an asset that graphs can name.
class InteractableId : public DataAsset, public IValidateAssetCallbackReceiver {
public:
    static constexpr const char* kObsoleteName = "(OBSOLETE)";

    static void Describe(Type<InteractableId>& type);

    /// 0 means not assigned.
    int Id() const { return _id; }
    bool IsAssetValid(std::string& errorEncountered) override;

private:
    int _id = 0;
    std::string _usedByGuid;
    std::int64_t _usedByLocalGuid = 0;
};

}  // namespace VEK::Pelora
