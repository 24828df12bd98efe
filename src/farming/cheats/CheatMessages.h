/*
 * Four messages let console commands change the player's resources and stickers through the
 * server. Each ties a command code to its request and response types, is filled by a static Create
 * and handles its own answer.
 */
#pragma once

#include "net/schema/cheat/AddResourcesCheat.pb.h"
#include "net/schema/cheat/AddStickersCheat.pb.h"
#include "net/schema/cheat/RemoveResourcesCheat.pb.h"
#include "net/schema/cheat/RemoveStickersCheat.pb.h"
#include "world/api/PlayerMessage.h"

namespace VEK::Pelora {

class AddResourceCheatMessage final
    : public PlayerMessage<CommandCode::AddResourcesCheat, Protobuf::Cheat::AddResourcesCheatRequest,
                           Protobuf::Cheat::AddResourcesCheatResponse> {
public:
    // The last argument becomes the request's flag for ignoring bag limits.
    static Owned<AddResourceCheatMessage> Create(int resourceId, std::int64_t amountToAdd, bool shouldExcessBeKept);
    // Several resources in one request, with the bag limit flag left unset.
    static Owned<AddResourceCheatMessage> Create(const std::vector<Protobuf::ItemParam>& items);

private:
    void HandleResponse(const ResponseType& response, int sequenceNumber) override;
};

class RemoveResourceCheatMessage final
    : public PlayerMessage<CommandCode::RemoveResourcesCheat, Protobuf::Cheat::RemoveResourcesCheatRequest,
                           Protobuf::Cheat::RemoveResourcesCheatResponse> {
public:
    // The amount is given as a positive number; the command code is what makes it a removal.
    static Owned<RemoveResourceCheatMessage> Create(int resourceId, std::int64_t amountToRemove);
    static Owned<RemoveResourceCheatMessage> Create(const std::vector<Protobuf::ItemParam>& items);

private:
    void HandleResponse(const ResponseType& response, int sequenceNumber) override;
};

class AddStickersCheatMessage final
    : public PlayerMessage<CommandCode::AddStickersCheat, Protobuf::Cheat::AddStickersCheatRequest,
                           Protobuf::Cheat::AddStickersCheatResponse> {
public:
    static Owned<AddStickersCheatMessage> Create(const std::vector<int>& stickerIds);

private:
    // The sequence number goes unused for stickers, while the resource messages pass it on with
    // their items.
    void HandleResponse(const ResponseType& response, int sequenceNumber) override;
};

class RemoveStickersCheatMessage final
    : public PlayerMessage<CommandCode::RemoveStickersCheat, Protobuf::Cheat::RemoveStickersCheatRequest,
                           Protobuf::Cheat::RemoveStickersCheatResponse> {
public:
    static Owned<RemoveStickersCheatMessage> Create(const std::vector<int>& stickerIds);

private:
    // Takes the answer's ids as the full set still owned.
    void HandleResponse(const ResponseType& response, int sequenceNumber) override;
};

// Makes one entry for the list overloads and checks neither argument.
Protobuf::ItemParam MakeItem(int resourceId, std::int64_t amount);

}  // namespace VEK::Pelora
