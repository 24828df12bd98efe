#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "farming/inventory/ResourceIcon.h"

namespace VEK::Pelora {

/// The player's purse in the shop.
class MerchantActorPanel final : public Component {
public:
    static void Describe(Type<MerchantActorPanel>& type) {
        type.Field("_ownResourceText", &MerchantActorPanel::_ownResourceText)
            .Field("_ownResourceImage", &MerchantActorPanel::_ownResourceImage);
    }

    /// The amount is written first, so that a slow icon cannot bring back an old one.
    Task<> InitAsync(int resourceId, std::int64_t amount) {
        UpdateOwnResourceAmount(amount);
        const Ref<Sprite> icon = co_await LoadResourceIconAsync(resourceId);
        _ownResourceImage->SetSprite(icon);
    }

    void UpdateOwnResourceAmount(std::int64_t amount) { _ownResourceText->SetText(std::to_string(amount)); }

private:
    Ref<Label> _ownResourceText;
    Ref<Image> _ownResourceImage;
};

}  // namespace VEK::Pelora
