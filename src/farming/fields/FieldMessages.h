/*
 * Declares the player messages for the life of a field, from unlocking through plowing, sowing and
 * watering to harvest, plus a cheat for the growth time. Each class binds a command code to its
 * request and response types, and its Create fills in the request. The classes differ in what they
 * do with the reply: two override HandleResponse, one overrides HandleError, and the other three
 * add no handling of their own.
 */
#pragma once

#include "net/schema/cheat/UpdateFieldSpotGrowthTimeCheat.pb.h"
#include "net/schema/game/HarvestFieldSpot.pb.h"
#include "net/schema/game/PlowFieldSpot.pb.h"
#include "net/schema/game/SowFieldSpot.pb.h"
#include "net/schema/game/UnlockFieldSpot.pb.h"
#include "net/schema/game/WaterFieldSpot.pb.h"
#include "world/api/PlayerMessage.h"

namespace VEK::Pelora {

/// Unlocks all fields of a building, and applies them.
class UnlockFieldSpotMessage final
    : public PlayerMessage<CommandCode::UnlockFieldSpot, Protobuf::Game::UnlockFieldSpotRequest,
                           Protobuf::Game::UnlockFieldSpotResponse> {
public:
    // Takes the id of the building, not of a field; the answer brings the fields.
    static Owned<UnlockFieldSpotMessage> Create(int buildingId);

private:
    void HandleResponse(const ResponseType& response, int sequenceNumber) override;
};

/// Sets the seconds that these fields still have to grow, and applies them.
class UpdateFieldSpotGrowthTimeCheatMessage final
    : public PlayerMessage<CommandCode::UpdateFieldSpotGrowthTimeCheat,
                           Protobuf::Cheat::UpdateFieldSpotGrowthTimeCheatRequest,
                           Protobuf::Cheat::UpdateFieldSpotGrowthTimeCheatResponse> {
public:
    // One remaining time is shared by all the spots listed.
    static Owned<UpdateFieldSpotGrowthTimeCheatMessage> Create(int remainingTime, const std::vector<int>& spotIds);

private:
    void HandleResponse(const ResponseType& response, int sequenceNumber) override;
};

// The answers to these four are applied by their actions, in time with the animation.

class PlowFieldSpotMessage final
    : public PlayerMessage<CommandCode::PlowFieldSpot, Protobuf::Game::PlowFieldSpotRequest,
                           Protobuf::Game::PlowFieldSpotResponse> {
public:
    // The id goes out as the request's field spot id, just like the fieldSpotId of the messages
    // below.
    static Owned<PlowFieldSpotMessage> Create(int fieldBalancingId);

private:
    // Asks for the scene again when the server rejects the field id or the action.
    void HandleError(const ResponseType& response, StatusCode statusCode) override;
};

class SowFieldSpotMessage final : public PlayerMessage<CommandCode::SowFieldSpot, Protobuf::Game::SowFieldSpotRequest,
                                                       Protobuf::Game::SowFieldSpotResponse> {
public:
    static Owned<SowFieldSpotMessage> Create(int fieldSpotId, int recipeId);
};

class WaterFieldSpotMessage final
    : public PlayerMessage<CommandCode::WaterFieldSpot, Protobuf::Game::WaterFieldSpotRequest,
                           Protobuf::Game::WaterFieldSpotResponse> {
public:
    // The request names just the field, so it does not tell a first watering from a repeated one.
    static Owned<WaterFieldSpotMessage> Create(int fieldSpotId);
};

class HarvestFieldSpotMessage final
    : public PlayerMessage<CommandCode::HarvestFieldSpot, Protobuf::Game::HarvestFieldSpotRequest,
                           Protobuf::Game::HarvestFieldSpotResponse> {
public:
    static Owned<HarvestFieldSpotMessage> Create(int fieldSpotId);
};

}  // namespace VEK::Pelora
