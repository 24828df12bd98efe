/*
 * Turns console input into cheat messages for resources and stickers. Commands that take a name
 * look up its record and pass the id on to the command that takes an id, so an unknown name sends
 * nothing. The bulk commands gather their lists from the balancing data when adding and from what
 * the player holds when removing. The inventory is not changed here, but when a message's answer
 * is handled.
 */
#include "farming/cheats/InventoryCheats.h"
#include "content/api/RecordNames.h"
#include "engine/console/Console.h"
#include "engine/core/Global.h"
#include "farming/api/IInventoryService.h"
#include "farming/api/IStickerService.h"
#include "farming/cheats/CheatMessages.h"
#include "net/api/ConsoleRequests.h"

namespace VEK::Pelora {

namespace {

// Drops what SendFromConsoleAsync returns, so the commands end without waiting for the server.
template <class TMessage>
void Send(Owned<TMessage> message) {
    SendFromConsoleAsync(std::move(message));
}

}  // namespace

InventoryCheats::InventoryCheats() {
    Console& console = Global<Console>();
    console.Register("AddResourceId", this, &InventoryCheats::AddResourceId);
    console.Register("AddResource", this, &InventoryCheats::AddResource).CompleteWith(&AutoCompleteResources);
    console.Register("MakeMeRich", this, &InventoryCheats::MakeMeRich);
    console.Register("RemoveResourceId", this, &InventoryCheats::RemoveResourceId);
    console.Register("RemoveResource", this, &InventoryCheats::RemoveResource).CompleteWith(&AutoCompleteResources);
    console.Register("MakeMePoor", this, &InventoryCheats::MakeMePoor);
}

std::vector<std::string> InventoryCheats::AutoCompleteResources() {
    return AllRecordNames<resourceType>();
}

void InventoryCheats::AddResourceId(int resourceId, int amount, bool shouldExcessBeKept) {
    Send(AddResourceCheatMessage::Create(resourceId, amount, shouldExcessBeKept));
}

void InventoryCheats::AddResource(const std::string& resourceName, int amount, bool shouldExcessBeKept) {
    if (const auto resource = FindRecordNamed<resourceType>(resourceName))
        AddResourceId(resource->id, amount, shouldExcessBeKept);
}

// One request carries every resource in the balancing data, at 1000000 each.
void InventoryCheats::MakeMeRich() {
    std::vector<Protobuf::ItemParam> items;
    for (const auto& resource : Toolbox::Get<IBalancingService>()->GetBalancingDataOfType<resourceType>()) {
        items.push_back(MakeItem(resource->id, kHighAmountOfResources));
    }
    // This overload leaves the bag limit flag unset; only AddResourceId and AddResource let the
    // caller choose it.
    Send(AddResourceCheatMessage::Create(items));
}

void InventoryCheats::RemoveResourceId(int resourceId, int amount) {
    // Never asks for more than is held: with 3 held, an amount of 10 becomes 3. The type is
    // spelled out because std::min needs both sides to match.
    const auto removed = std::min<std::int64_t>(amount, Toolbox::Get<IInventoryService>()->GetItemAmount(resourceId));
    // With none held, or an amount of zero or less, nothing is sent.
    if (removed > 0) Send(RemoveResourceCheatMessage::Create(resourceId, removed));
}

void InventoryCheats::RemoveResource(const std::string& resourceName, int amount) {
    if (const auto resource = FindRecordNamed<resourceType>(resourceName)) RemoveResourceId(resource->id, amount);
}

// Takes each item at its full held amount, so the clamp of RemoveResourceId is not needed.
void InventoryCheats::MakeMePoor() {
    std::vector<Protobuf::ItemParam> items;
    for (const InventoryItem& item : Toolbox::Get<IInventoryService>()->GetAllItems())
        items.push_back(MakeItem(item.ItemId, item.Amount));
    Send(RemoveResourceCheatMessage::Create(items));
}

StickerCheats::StickerCheats() {
    Console& console = Global<Console>();
    console.Register("AddStickerId", this, &StickerCheats::AddStickerId);
    console.Register("RemoveStickerId", this, &StickerCheats::RemoveStickerId);
    console.Register("AddSticker", this, &StickerCheats::AddSticker).CompleteWith(&AutoCompleteStickers);
    console.Register("RemoveSticker", this, &StickerCheats::RemoveSticker).CompleteWith(&AutoCompleteStickers);
    console.Register("AddAllStickers", this, &StickerCheats::AddAllStickers);
    console.Register("RemoveAllStickers", this, &StickerCheats::RemoveAllStickers);
}

std::vector<std::string> StickerCheats::AutoCompleteStickers() {
    return AllRecordNames<stickerType>();
}

void StickerCheats::AddStickerId(int stickerId) {
    Send(AddStickersCheatMessage::Create({stickerId}));
}

void StickerCheats::RemoveStickerId(int stickerId) {
    // Sent without checking that the sticker is owned, unlike resources, where the held amount
    // limits the request.
    Send(RemoveStickersCheatMessage::Create({stickerId}));
}

void StickerCheats::AddSticker(const std::string& stickerName) {
    if (const auto sticker = FindRecordNamed<stickerType>(stickerName)) AddStickerId(sticker->id);
}

void StickerCheats::RemoveSticker(const std::string& stickerName) {
    if (const auto sticker = FindRecordNamed<stickerType>(stickerName)) RemoveStickerId(sticker->id);
}

// Asks for stickers already owned too; only the ids in the answer are then added on the client.
void StickerCheats::AddAllStickers() {
    std::vector<int> ids;
    for (const auto& sticker : Toolbox::Get<IBalancingService>()->GetBalancingDataOfType<stickerType>())
        ids.push_back(sticker->id);
    Send(AddStickersCheatMessage::Create(ids));
}

// Works from the client's own list of owned stickers, which the answer then replaces.
void StickerCheats::RemoveAllStickers() {
    Send(RemoveStickersCheatMessage::Create(Toolbox::Get<IStickerService>()->GetAllOwnedStickers()));
}

}  // namespace VEK::Pelora
