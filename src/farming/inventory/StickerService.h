#pragma once

#include "app/api/Pelora.h"
#include "engine/scene/DataAsset.h"
#include "farming/api/IStickerService.h"

namespace VEK::Pelora {

class StickerService final : public DataAsset, public IStickerService {
public:
    bool HasSticker(int stickerId) const override;
    std::vector<int> GetAllOwnedStickers() const override { return _ownedStickers; }
    void SetAllOwnedStickers(const Ids& ownedStickerIds) override;
    void AddOwnedStickers(const Ids& newStickerIds) override;
    void SetAllOwnedStickers(const Ids& ownedStickerIds, std::vector<int>& stickerDifferences) override;
    void AddOwnedStickers(const Ids& newStickerIds, std::vector<int>& stickerDifferences) override;

private:
    /// In the order they came.
    std::vector<int> _ownedStickers;
};

}  // namespace VEK::Pelora
