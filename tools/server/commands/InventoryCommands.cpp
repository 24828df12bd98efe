/*
 * Lists the player's items and stickers, and carries the cheat commands that add or remove them.
 * Handlers change the player through the Turn, and Game::Play stores the result once they return.
 * The Write overload for item amounts is defined here as well and is used by other command files
 * for rewards, prices and choices.
 */
#include "net/schema/cheat/AddResourcesCheat.pb.h"
#include "net/schema/cheat/AddStickersCheat.pb.h"
#include "net/schema/cheat/RemoveResourcesCheat.pb.h"
#include "net/schema/cheat/RemoveStickersCheat.pb.h"
#include "net/schema/game/InventoryInfo.pb.h"
#include "net/schema/game/StickerInfo.pb.h"
#include "server/commands/CommandTable.h"

namespace VEK::Pelora::LocalServer {
namespace {

using namespace Protobuf::Game;
using namespace Protobuf::Cheat;

void InventoryInfo(Turn& turn, const InventoryInfoRequest&, InventoryInfoResponse& response) {
    for (const auto& [resourceId, amount] : turn.player.items) {
        Write(*response.add_item(), resourceId, amount);
    }
}

void StickerInfo(Turn& turn, const StickerInfoRequest&, StickerInfoResponse& response) {
    response.mutable_stickerid()->Add(turn.player.stickers.begin(), turn.player.stickers.end());
}

void AddResourcesCheat(Turn& turn, const AddResourcesCheatRequest& request, AddResourcesCheatResponse&) {
    // Lines are handled one by one, so the room is measured anew for each. With room for 5, two
    // lines of 4 of the same resource give 4 and then 1. What does not fit is dropped without a
    // refusal, unless the request ignores the bag limits.
    for (const auto& item : request.resource()) {
        // Zero passes. A negative amount would turn adding into taking away.
        RefuseUnless(item.amount() >= 0, StatusCode::InvalidAmount);
        turn.Grant(item.typeid_(),
                   request.ignorebaglimits() ? item.amount() : std::min(item.amount(), turn.RoomFor(item.typeid_())));
    }
}

void RemoveResourcesCheat(Turn& turn, const RemoveResourcesCheatRequest& request, RemoveResourcesCheatResponse&) {
    for (const auto& item : request.resource()) {
        // Mirrors the check for adding: spending a negative amount would hand items out. A refusal
        // at a later line also undoes the earlier ones, because the turn is then not saved.
        RefuseUnless(item.amount() >= 0, StatusCode::InvalidAmount);
        turn.Spend(item.typeid_(), item.amount());
    }
}

void AddStickersCheat(Turn& turn, const AddStickersCheatRequest& request, AddStickersCheatResponse&) {
    for (const int stickerId : request.stickerid()) {
        turn.GrantSticker(stickerId);
    }
}

void RemoveStickersCheat(Turn& turn, const RemoveStickersCheatRequest& request, RemoveStickersCheatResponse& response) {
    for (const int stickerId : request.stickerid()) {
        // Erasing a sticker that the player does not have does nothing, so such ids are no error.
        turn.player.stickers.erase(stickerId);
    }
    // Unlike its counterpart for adding, this answer carries the stickers that are left, read
    // after the removal.
    response.mutable_stickerid()->Add(turn.player.stickers.begin(), turn.player.stickers.end());
}

}  // namespace

// The field's accessor ends in an underscore because typeid is a C++ keyword.
void Write(Protobuf::ItemParam& param, int resourceId, std::int64_t amount) {
    param.set_typeid_(resourceId);
    param.set_amount(amount);
}

void AddInventoryCommands(CommandTable& table) {
    table.Add(CommandCode::InventoryInfo, InventoryInfo);
    table.Add(CommandCode::StickerInfo, StickerInfo);
    table.Add(CommandCode::AddResourcesCheat, AddResourcesCheat);
    table.Add(CommandCode::RemoveResourcesCheat, RemoveResourcesCheat);
    table.Add(CommandCode::AddStickersCheat, AddStickersCheat);
    table.Add(CommandCode::RemoveStickersCheat, RemoveStickersCheat);
}

}  // namespace VEK::Pelora::LocalServer
