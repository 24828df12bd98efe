#pragma once

#include <optional>
#include <vector>

#include "engine/core/Task.h"
#include "net/schema/SubMessages.pb.h"

namespace VEK::Pelora {

/// The records of one answer. They are copies, since applying them takes a while. An absent list skips its step.
struct BuildingUpdateInfo {
    static BuildingUpdateInfo Of(const Protobuf::BuildingParam& building) {
        return {std::vector{building}, std::nullopt};
    }
    static BuildingUpdateInfo Of(const Protobuf::FieldSpotParam& field) { return {std::nullopt, std::vector{field}}; }
    static BuildingUpdateInfo Of(const google::protobuf::RepeatedPtrField<Protobuf::FieldSpotParam>& fields) {
        return {std::nullopt, std::vector(fields.begin(), fields.end())};
    }

    std::optional<std::vector<Protobuf::BuildingParam>> BuildingParams;
    std::optional<std::vector<Protobuf::FieldSpotParam>> FieldSpotParams;
};

/// Applies the server's buildings and field spots to the active scene.
class IBuildingService : public Engine::Interface {
public:
    /// Returns at once; a failure is logged.
    virtual void UpdateBuildingsInBackground(BuildingUpdateInfo updateInfo) = 0;
    /// Field spots first, then buildings and wells, then the unlocking of field spots.
    virtual Engine::Task<> UpdateBuildingsAsync(BuildingUpdateInfo updateInfo) = 0;
};

}  // namespace VEK::Pelora
