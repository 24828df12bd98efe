#pragma once

#include "app/api/Pelora.h"
#include "engine/scene/DataAsset.h"
#include "farming/api/IStickerService.h"

namespace VEK::Pelora {

class StickerService final : public DataAsset, public IStickerService {
public:
    bool HasSticker(int stickerId) const override;
    std::vector<int> GetAllOwnedStickers() const override { return _stickerArrayCache; }
    void SetAllOwnedStickers(const Ids& ownedStickerIds) override;
    void AddOwnedStickers(const Ids& newStickerIds) override;
    void SetAllOwnedStickers(const Ids& ownedStickerIds, std::vector<int>& stickerDifferences) override;
    void AddOwnedStickers(const Ids& newStickerIds, std::vector<int>& stickerDifferences) override;

private:
    /// Each id once, in the order they came.
    std::vector<int> _ownedStickers;
    /// A replacing list as it came, repeats included; after an addition, the owned ids.
    std::vector<int> _stickerArrayCache;
};

}  // namespace VEK::Pelora
