#pragma once

#include <set>

#include "app/api/Pelora.h"
#include "engine/scene/DataAsset.h"
#include "farming/api/IBuildingService.h"

namespace Engine {
class EntityWorld;
}  // namespace Engine

namespace VEK::Pelora {

class BuildingService : public DataAsset, public IBuildingService {
public:
    void UpdateBuildingsInBackground(BuildingUpdateInfo updateInfo) override {
        UpdateAndLogAsync(std::move(updateInfo));
    }
    Task<> UpdateBuildingsAsync(BuildingUpdateInfo updateInfo) override;

private:
    using BuildingParams = std::vector<Protobuf::BuildingParam>;

    Task<> UpdateAndLogAsync(BuildingUpdateInfo updateInfo);
    /// Takes its turn after `earlierStep`. Its changes land at the start of the next frame.
    Task<> UpdateFarmFieldSpotsAsync(std::vector<Protobuf::FieldSpotParam> fieldSpotParams, Task<> earlierStep);
    static void UpdateBuildings(const BuildingParams& buildingParams, EntityWorld& world);
    static void UpdateSpecificBuildings(const BuildingParams& buildingParams, EntityWorld& world);
    /// Asks for the fields that a farm lacks, the first time that the farm is listed. It logs its own failure.
    Task<> TryUnlockFieldsByBuildingAsync(BuildingParams buildingParams, bool haveFieldsChangedInThisFrame);

    Task<> _latestFieldStep;
    int _frameOfLatestFieldChanges = -1;
    std::set<int> _fullyUnlockedFarmFieldBuildingIds;
};

}  // namespace VEK::Pelora
