/*
 * Fills a pooled row view with one `TradeItem` and empties it again. `InitAsync` stores and
 * announces the row, then sets its price, count, click handler and icons; `Dispose` drops the row
 * and the handler. The handler reads `_tradeItem` at the moment of the tap.
 */
#include "farming/merchants/MerchantItem.h"
#include "app/api/Toolbox.h"
#include "farming/inventory/ResourceIcon.h"
#include "presentation/api/ILocalizationService.h"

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
        .Field("_invalidCountColor", &T::_invalidCountColor)
        .Field("_stockCountKey", &T::_stockCountKey);
}

Task<> MerchantItem::InitAsync(MerchantItemProperties properties) {
    const auto row = _tradeItem = properties.TradeItem;
    // Raised after `_tradeItem` is set, so that a listener that reads `TradeItem()` gets the new
    // row, but before the labels and icons are updated.
    TradeItemUpdate.Raise(row);

    Ref<Sprite> priceIcon;
    if (row->Cost) priceIcon = co_await LoadResourceIconAsync(row->Cost->typeid_());
    // Also set without a cost, as a reused view would otherwise keep the price icon of its
    // previous row.
    _priceResourceImage->SetSprite(priceIcon);
    _priceText->SetText(row->Cost ? std::to_string(row->Cost->amount()) : "");
    _priceHolderImage->SetSprite(properties.TradeType == TradeType::Buy ? _priceHolderBuy : _priceHolderSell);
    ShowCount(row->Amount, properties.TradeType);

    // A handler from an earlier `InitAsync` would otherwise fire as well.
    _button->clicked.Clear();
    _button->clicked.Add({this, [this, onClick = properties.OnClick] { onClick(_tradeItem); }});
    _button->SetInteractable(static_cast<bool>(properties.OnClick));

    const Ref<Sprite> icon = co_await LoadResourceIconAsync(row->TypeId);
    _image->SetSprite(icon);
}

void MerchantItem::ShowCount(std::int64_t amount, TradeType tradeType) {
    const bool isCounted = amount != Pelora::TradeItem::kUnlimited;
    _countText->GetSceneObject()->SetActive(isCounted);
    _countSpacer->SetActive(isCounted);
    const auto texts = Toolbox::Get<ILocalizationService>();
    const std::string number = texts->Number(static_cast<double>(amount), 0);
    _countText->SetText(
        tradeType == TradeType::Buy && _stockCountKey ? texts->Text(_stockCountKey, FormatArguments{number}) : number);
    // Any amount but 0 gets the colour saved in `OnCreated`, which also undoes the invalid colour
    // on a reused view.
    _countText->SetColor(amount == 0 ? _invalidCountColor : _originalCountColor);
}

void MerchantItem::Dispose() {
    _tradeItem = nullptr;
    _button->clicked.Clear();
}

}  // namespace VEK::Pelora
