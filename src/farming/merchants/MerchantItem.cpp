#include "farming/merchants/MerchantItem.h"
#include "farming/inventory/ResourceIcon.h"

namespace VEK::Pelora {

void MerchantItem::Describe(Type<MerchantItem>& type) {
    using T = MerchantItem;
    type.Field("_image", &T::_image)
        .Field("_button", &T::_button)
        .Field("_priceText", &T::_priceText)
        .Field("_countText", &T::_countText)
        .Field("_countSpacer", &T::_countSpacer)
        .Field("_priceHolderImage", &T::_priceHolderImage)
        .Field("_priceResourceImage", &T::_priceResourceImage)
        .Field("_priceHolderBuy", &T::_priceHolderBuy)
        .Field("_priceHolderSell", &T::_priceHolderSell)
        .Field("_invalidCountColor", &T::_invalidCountColor);
}

Task<> MerchantItem::InitAsync(MerchantItemProperties properties) {
    const auto row = _tradeItem = properties.TradeItem;
    TradeItemUpdate.Raise(row);

    Ref<Sprite> priceIcon;
    if (row->Cost) priceIcon = co_await LoadResourceIconAsync(row->Cost->typeid_());
    _priceResourceImage->SetSprite(priceIcon);
    _priceText->SetText(row->Cost ? std::to_string(row->Cost->amount()) : "");
    _priceHolderImage->SetSprite(properties.TradeType == TradeType::Buy ? _priceHolderBuy : _priceHolderSell);
    ShowCount(row->Amount);

    _button->clicked.Clear();
    _button->clicked.Add({this, [this, onClick = properties.OnClick] { onClick(_tradeItem); }});
    _button->SetInteractable(static_cast<bool>(properties.OnClick));

    const Ref<Sprite> icon = co_await LoadResourceIconAsync(row->TypeId);
    _image->SetSprite(icon);
}

void MerchantItem::ShowCount(std::int64_t amount) {
    const bool isCounted = amount != Pelora::TradeItem::kUnlimited;
    _countText->GetSceneObject()->SetActive(isCounted);
    _countSpacer->SetActive(isCounted);
    _countText->SetText(std::to_string(amount));
    _countText->SetColor(amount == 0 ? _invalidCountColor : _originalCountColor);
}

void MerchantItem::Dispose() {
    _tradeItem = nullptr;
    _button->clicked.Clear();
}

}  // namespace VEK::Pelora
