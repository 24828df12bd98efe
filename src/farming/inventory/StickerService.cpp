/*
 * Tracks owned stickers in two lists: one without repeats for lookups and one that is handed out
 * to callers. Server messages replace the whole set, while additions extend it, and either way an
 * event follows once both lists are up to date.
 */
#include "farming/inventory/StickerService.h"
#include <algorithm>
#include "farming/api/StickerInfoMessage.h"
#include "farming/api/StickersUpdatedEvent.h"

namespace VEK::Pelora {

bool StickerService::HasSticker(int stickerId) const {
    return std::ranges::count(_ownedStickers, stickerId) > 0;
}

void StickerService::SetAllOwnedStickers(const Ids& ownedStickerIds) {
    _ownedStickers.clear();
    for (const int id : ownedStickerIds) {
        // The lookup sees ids added earlier in this loop, so a repeat in the incoming list is
        // dropped.
        if (!HasSticker(id)) _ownedStickers.push_back(id);
    }
    _stickerArrayCache.assign(ownedStickerIds.begin(), ownedStickerIds.end());
    Toolbox::Get<IEventsDispatcher>()->SendEvent<StickersUpdatedEvent>();
}

void StickerService::AddOwnedStickers(const Ids& newStickerIds) {
    std::vector<int> unwanted;
    AddOwnedStickers(newStickerIds, unwanted);
}

// The differences must be gathered before the set is replaced; afterwards every incoming id would
// count as owned.
void StickerService::SetAllOwnedStickers(const Ids& ownedStickerIds, std::vector<int>& stickerDifferences) {
    for (const int id : ownedStickerIds) {
        if (!HasSticker(id)) stickerDifferences.push_back(id);
    }
    SetAllOwnedStickers(ownedStickerIds);
}

void StickerService::AddOwnedStickers(const Ids& newStickerIds, std::vector<int>& stickerDifferences) {
    for (const int id : newStickerIds) {
        // Ids already owned are neither stored nor reported again, and a repeat within the new ids
        // counts once.
        if (HasSticker(id)) continue;
        _ownedStickers.push_back(id);
        stickerDifferences.push_back(id);
    }
    _stickerArrayCache = _ownedStickers;
    Toolbox::Get<IEventsDispatcher>()->SendEvent<StickersUpdatedEvent>();
}

void StickerInfoMessage::HandleResponse(const ResponseType& response, int) {
    // A list that belongs to another player must not replace this player's own.
    if (response.playerid() == Toolbox::Get<IPlayerService>()->PlayerId()) {
        Toolbox::Get<IStickerService>()->SetAllOwnedStickers(response.stickerid());
    }
}

}  // namespace VEK::Pelora
