#pragma once

#include "server/commands/CommandTable.h"

/// The parts of a scene's state, each written by the commands that own it.
namespace VEK::Pelora::LocalServer {

void WriteField(Protobuf::FieldSpotParam& param, Turn& turn, int fieldSpotId);
void WriteBuilding(Protobuf::BuildingParam& param, Turn& turn, int buildingId);
/// Today's and tomorrow's fillings of the scene's gather spots.
void WriteGatherPlan(google::protobuf::RepeatedPtrField<Protobuf::GatherGroupsParam>& plan, const Turn& turn,
                     int sceneId);

/// Makes a building the player's, free of charge. A well starts full.
void UnlockBuilding(Turn& turn, int buildingId);

}  // namespace VEK::Pelora::LocalServer
