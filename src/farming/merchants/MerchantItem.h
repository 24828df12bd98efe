#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "farming/merchants/TradeItem.h"
#include "presentation/api/LocalizationKey.h"

namespace VEK::Pelora {

struct MerchantItemProperties {
    Owned<Pelora::TradeItem> TradeItem;
    /// Without it the row cannot be tapped.
    Callback<void(Owned<Pelora::TradeItem>)> OnClick;
    Pelora::TradeType TradeType = Pelora::TradeType::Buy;
};

/// The view of one row of a shop. It is pooled.
class MerchantItem final : public Component {
public:
    static void Describe(Type<MerchantItem>& type);

    Task<> InitAsync(MerchantItemProperties properties);
    void Dispose();
    /// Empty outside `InitAsync` and `Dispose`.
    const Owned<Pelora::TradeItem>& TradeItem() const { return _tradeItem; }

    /// It has been given a row.
    Signal<Owned<Pelora::TradeItem>> TradeItemUpdate;

private:
    void OnCreated() override { _originalCountColor = _countText->GetColor(); }
    void ShowCount(std::int64_t amount, TradeType tradeType);

    Ref<Image> _image;
    Ref<Button> _button;
    Ref<Label> _priceText;
    Ref<Label> _countText;
    Ref<SceneObject> _countSpacer;
    Ref<Image> _priceHolderImage;
    Ref<Image> _priceResourceImage;
    Ref<Sprite> _priceHolderBuy;
    Ref<Sprite> _priceHolderSell;
    Color _invalidCountColor;
    /// How a merchant's stock reads, so that it is not taken for what the player owns; the bare number without it.
    Ref<LocalizationKey> _stockCountKey;

    Color _originalCountColor;
    Owned<Pelora::TradeItem> _tradeItem;
};

}  // namespace VEK::Pelora
