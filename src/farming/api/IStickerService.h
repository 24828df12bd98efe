#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "net/api/WireRecords.h"

namespace VEK::Pelora {

/// The client's mirror of the player's stickers, which are unlock flags. Every change sends `StickersUpdatedEvent`.
class IStickerService : public Engine::Interface {
public:
    /// An answer's list of ids.
    using Ids = google::protobuf::RepeatedField<int>;

    virtual bool HasSticker(int stickerId) const = 0;
    virtual std::vector<int> GetAllOwnedStickers() const = 0;

    virtual void SetAllOwnedStickers(const Ids& ownedStickerIds) = 0;
    virtual void AddOwnedStickers(const Ids& newStickerIds) = 0;
    // These also append the ids that were not owned before.
    virtual void SetAllOwnedStickers(const Ids& ownedStickerIds, std::vector<int>& stickerDifferences) = 0;
    virtual void AddOwnedStickers(const Ids& newStickerIds, std::vector<int>& stickerDifferences) = 0;
};

}  // namespace VEK::Pelora
