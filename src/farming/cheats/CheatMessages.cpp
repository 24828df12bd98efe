/*
 * Builds the requests that add or remove resources and stickers, and applies the server's answers
 * on the client. Each Create fills a new message and hands it to the caller to send; the player's
 * state is touched only in HandleResponse. Resource answers go through the item update, sticker
 * answers to the sticker service.
 */
#include "farming/cheats/CheatMessages.h"
#include "farming/api/IInventoryService.h"
#include "farming/api/IStickerService.h"
#include "farming/api/ItemsAtPlayer.h"

namespace VEK::Pelora {

Protobuf::ItemParam MakeItem(int resourceId, std::int64_t amount) {
    Protobuf::ItemParam item;
    // The trailing underscore is protobuf's own, added because typeid is a C++ keyword.
    item.set_typeid_(resourceId);
    item.set_amount(amount);
    return item;
}

Owned<AddResourceCheatMessage> AddResourceCheatMessage::Create(int resourceId, std::int64_t amountToAdd,
                                                               bool shouldExcessBeKept) {
    // The list overload builds the message and the flag is set afterwards; direct callers of that
    // overload leave it unset.
    auto message = Create({MakeItem(resourceId, amountToAdd)});
    message->_request.set_ignorebaglimits(shouldExcessBeKept);
    return message;
}

Owned<AddResourceCheatMessage> AddResourceCheatMessage::Create(const std::vector<Protobuf::ItemParam>& items) {
    auto message = MakeOwned<AddResourceCheatMessage>();
    // Add copies the items into the request, so the caller's list may be a temporary.
    message->_request.mutable_resource()->Add(items.begin(), items.end());
    return message;
}

void AddResourceCheatMessage::HandleResponse(const ResponseType& response, int sequenceNumber) {
    // An addition ignores negative differences and a removal positive ones, so the two settings
    // must not be swapped.
    ApplyItemsAtPlayer(response.item(), sequenceNumber, InventoryItemDifferenceSettings::IgnoreNegatives);
}

Owned<RemoveResourceCheatMessage> RemoveResourceCheatMessage::Create(int resourceId, std::int64_t amountToRemove) {
    return Create({MakeItem(resourceId, amountToRemove)});
}

Owned<RemoveResourceCheatMessage> RemoveResourceCheatMessage::Create(const std::vector<Protobuf::ItemParam>& items) {
    auto message = MakeOwned<RemoveResourceCheatMessage>();
    message->_request.mutable_resource()->Add(items.begin(), items.end());
    return message;
}

void RemoveResourceCheatMessage::HandleResponse(const ResponseType& response, int sequenceNumber) {
    ApplyItemsAtPlayer(response.item(), sequenceNumber, InventoryItemDifferenceSettings::IgnorePositives);
}

Owned<AddStickersCheatMessage> AddStickersCheatMessage::Create(const std::vector<int>& stickerIds) {
    auto message = MakeOwned<AddStickersCheatMessage>();
    message->_request.mutable_stickerid()->Add(stickerIds.begin(), stickerIds.end());
    return message;
}

void AddStickersCheatMessage::HandleResponse(const ResponseType& response, int) {
    // These ids are added to the stickers already owned.
    Toolbox::Get<IStickerService>()->AddOwnedStickers(response.newstickerid());
}

Owned<RemoveStickersCheatMessage> RemoveStickersCheatMessage::Create(const std::vector<int>& stickerIds) {
    auto message = MakeOwned<RemoveStickersCheatMessage>();
    message->_request.mutable_stickerid()->Add(stickerIds.begin(), stickerIds.end());
    return message;
}

void RemoveStickersCheatMessage::HandleResponse(const ResponseType& response, int) {
    // Replaces the owned set, so the ids here are taken as all that remain, not as those removed.
    Toolbox::Get<IStickerService>()->SetAllOwnedStickers(response.stickerid());
}

}  // namespace VEK::Pelora
