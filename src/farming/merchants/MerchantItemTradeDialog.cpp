/*
 * Runs the dialog in which the player picks an amount of one row by slider or by typing. `Show`
 * stores the properties and starts `Init`, which blocks trading and then lets `FillAsync` load the
 * texts and icons. Slider, field and loading code all change the amount through `SetAmount`, which
 * keeps `_value`, both controls and the trade button in step. `_isSettingControls` stops the
 * changes it makes to the controls from coming back as input. `OnClose` cancels a running fill and
 * empties the properties, after which the slider and field handlers do nothing.
 */
#include "farming/merchants/MerchantItemTradeDialog.h"
#include <fmt/core.h>
#include <algorithm>
#include <limits>
#include <string_view>
#include "app/api/Log.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Strings.h"
#include "farming/api/IInventoryService.h"
#include "farming/inventory/ResourceIcon.h"
#include "presentation/api/IFloatingTextService.h"
#include "presentation/api/ILocalizationService.h"
#include "presentation/api/IUiServiceNew.h"

namespace VEK::Pelora {
namespace {

// Whether `after` is `before` with characters added at one place, as typing them at the caret does.
bool IsTypedInto(std::string_view before, std::string_view after) {
    // `kept` is the length of the common start; what is left of `before` must then end `after`.
    // For "12" and "132", `kept` is 1 and "132" ends with "2", so the 3 was typed in. "12" and
    // "13" fail because nothing was added.
    const std::size_t kept = std::ranges::mismatch(before, after).in1 - before.begin();
    return after.size() > before.size() && after.ends_with(before.substr(kept));
}

}  // namespace

void MerchantItemTradeDialog::Describe(Type<MerchantItemTradeDialog>& type) {
    using T = MerchantItemTradeDialog;
    type.Base<AUiViewNew>()
        .Field("_itemImage", &T::_itemImage)
        .Field("_titleText", &T::_titleText)
        .Field("_stockText", &T::_stockText)
        .Field("_descriptionText", &T::_descriptionText)
        .Field("_slider", &T::_slider)
        .Field("_amountInputField", &T::_amountInputField)
        .Field("_button", &T::_button)
        .Field("_buttonImage", &T::_buttonImage)
        .Field("_buttonText", &T::_buttonText)
        .Field("_buttonAmountText", &T::_buttonAmountText)
        .Field("_errorButton", &T::_errorButton)
        .Field("_closeButton", &T::_closeButton)
        .Field("_closeButtonText", &T::_closeButtonText)
        .Field("_buyKey", &T::_buyKey)
        .Field("_sellKey", &T::_sellKey)
        .Field("_cancelKey", &T::_cancelKey)
        .Field("_errorOwnMissingItemsKey", &T::_errorOwnMissingItemsKey)
        .Field("_errorOwnMissingMoneyKey", &T::_errorOwnMissingMoneyKey);
}

// The handlers are added here and not in `Show`, which can run again for another row and would
// then add them twice.
void MerchantItemTradeDialog::OnCreated() {
    _errorButton->clicked.Add({this, &MerchantItemTradeDialog::OnErrorButtonClick});
    _button->clicked.Add({this, &MerchantItemTradeDialog::OnButtonClick});
    _closeButton->clicked.Add({this, &MerchantItemTradeDialog::OnCloseButtonClick});
    _slider->changed.Add({this, &MerchantItemTradeDialog::OnSliderValueChanged});
    _amountInputField->changed.Add({this, &MerchantItemTradeDialog::OnInputFieldValueChanged});
    _amountInputField->editEnded.Add({this, &MerchantItemTradeDialog::OnInputFieldEditEnded});
}

void MerchantItemTradeDialog::Show(MerchantItemTradeDialogProperties properties) {
    _properties = std::move(properties);
    GetSceneObject()->SetActive(true);
    Init();
}

// `Show` does not wait for this task, so a failure has to be caught and logged here.
Task<> MerchantItemTradeDialog::Init() {
    try {
        SetAmount(0, false);  // nothing can be traded until the row is shown
        co_await FillAsync(_properties.TradeItem, _fills.Begin());
    } catch (...) {
        Log::Exception<MerchantItemTradeDialog>();
    }
}

// `row` is held by value because `OnClose` can empty `_properties` during a wait. Everything is
// loaded before the first control is touched, so one check of the ticket is enough to keep an
// outdated fill from writing anything.
Task<> MerchantItemTradeDialog::FillAsync(Owned<TradeItem> row, RunTicket fill) {
    const auto loader = Toolbox::Get<IAssetsLoader>();
    const auto resource =
        co_await Toolbox::Get<IBalancingAssetMappingService>()->GetAssetOfTypeAsync<ResourceBalancingAsset>(
            row->TypeId);
    const auto quote = co_await resource->GetDescriptionQuoteLocaKeyAsync(loader);
    const auto description = co_await resource->GetDescriptionLocaKeyAsync(loader);
    const auto name = co_await resource->GetNameLocaKeyAsync(loader);
    const auto icon = co_await resource->GetIconAsync(loader);
    Ref<Sprite> priceIcon;
    if (row->Cost) priceIcon = co_await LoadResourceIconAsync(row->Cost->typeid_());
    if (!_fills.IsCurrent(fill)) co_return;

    const auto texts = Toolbox::Get<ILocalizationService>();
    _itemImage->SetSprite(icon);
    _titleText->SetText(texts->Text(name));
    _stockText->SetText(fmt::format("{}/{}", row->OwnAmount, row->OwnLimit));
    _descriptionText->SetText(texts->Text(quote ? quote : description));
    _buttonText->SetText(texts->Text(_properties.TradeType == TradeType::Buy ? _buyKey : _sellKey));
    _closeButtonText->SetText(texts->Text(_cancelKey));
    _buttonImage->SetSprite(priceIcon);
    // Read once per fill: `MostAffordable` and `UpdateButton` calculate with this number until the
    // next fill.
    _costResourceOwned = row->Cost ? Toolbox::Get<IInventoryService>()->GetItemAmount(row->Cost->typeid_()) : 0;
    // Starts at one unit if any can be traded: a limit of 5 gives 1, while 0 or -3 gives 0, which
    // leaves the button disabled.
    SetAmount(std::clamp<std::int64_t>(row->Limit, 0, 1), true);
}

void MerchantItemTradeDialog::OnSliderValueChanged(float value) {
    if (!_isSettingControls && _properties.TradeItem) SetAmount(TruncateToInt(value), true);
}

// An amount within the row's limit is kept as typed, and the button says why it cannot be traded; one beyond it comes
// down to what can be traded. Keys typed onto an amount that came down only make the player's number larger, so it
// stays down: "999" typed key by key ends where "999" pasted does.
void MerchantItemTradeDialog::OnInputFieldValueChanged(const std::string& text) {
    if (_isSettingControls || !_properties.TradeItem) return;
    // With a limit of 50, a price of 10 and 250 owned, "9" is kept, "99" comes down to 25, and
    // another 9 makes the text "259". That is "25" with a key typed into it, so the amount stays
    // 25.
    const bool stillBeyond = _cameDown && IsTypedInto(std::to_string(_value), text);
    _cameDown = false;
    const std::optional<int> typed = ParseInt(Trim(text));
    if (!typed && !stillBeyond) return;
    const std::int64_t limit = std::max<std::int64_t>(_properties.TradeItem->Limit, 0);
    // The field is not rewritten here, so the player's text stays as it is while typing goes on.
    if (!stillBeyond && *typed <= limit) return SetAmount(*typed, false);
    SetAmount(std::min(limit, MostAffordable()), true);
    // Has to follow `SetAmount`, which clears the flag.
    _cameDown = true;
}

// An amount beyond the row's limit comes down to what the player can pay for, or to one when that is none, so that
// the hint says why.
std::int64_t MerchantItemTradeDialog::MostAffordable() const {
    const auto& cost = _properties.TradeItem->Cost;
    // Where no price holds the player back, the result is so large that the row's limit decides in
    // the caller's `std::min`. The test for 0 also guards the division below.
    if (_properties.TradeType == TradeType::Sell || !cost || cost->amount() <= 0)
        return std::numeric_limits<std::int64_t>::max();
    // With 250 owned, a price of 40 gives 6. With 30 owned the division gives 0, which is raised
    // to 1, so that `UpdateButton` has a total to show and picks the missing money hint.
    return std::max<std::int64_t>(_costResourceOwned / cost->amount(), 1);
}

// Text that is no amount, such as an emptied field, changes nothing; once the player leaves the field, it shows the
// amount that the button trades again.
void MerchantItemTradeDialog::OnInputFieldEditEnded(const std::string& text) {
    // Also tidies text that was understood but is written differently: "007" becomes "7".
    if (_properties.TradeItem && text != std::to_string(_value)) SetAmount(_value, true);
}

void MerchantItemTradeDialog::SetAmount(std::int64_t amount, bool rewritesField) {
    _isSettingControls = true;
    _cameDown = false;
    // Clears the flag on every way out, even when a control throws; left set, it would make the
    // dialog ignore the slider and the field.
    const ScopeExit done([this] { _isSettingControls = false; });
    _value = amount;
    const auto limit = static_cast<float>(std::max<std::int64_t>(_properties.TradeItem->Limit, 0));
    // A limit of 5 gives a range of 1 to 5; a limit of 0 or less gives 0 to 0, so that the minimum
    // never exceeds the maximum.
    _slider->SetMinValue(std::min(limit, 1.0f));
    _slider->SetMaxValue(limit);
    // The slider works in floats, which cannot hold every large whole number. `_value` stays exact
    // because the slider's own report is ignored here.
    _slider->SetValue(static_cast<float>(amount));
    if (rewritesField) _amountInputField->SetText(std::to_string(amount));
    UpdateButton();
}

void MerchantItemTradeDialog::UpdateButton() {
    const auto& cost = _properties.TradeItem->Cost;
    std::int64_t total = 0;
    // There is no total without a cost, for an amount of 0 or less, or when the product overflows;
    // the button then shows "-" and is disabled. For 3 units at 40 with 100 owned the total is
    // 120: it is shown, but buying is disabled and the hint is the one for missing money.
    const bool hasTotal = cost && _value > 0 && !__builtin_mul_overflow(_value, cost->amount(), &total);
    SetButtonInteractable(hasTotal && (_properties.TradeType == TradeType::Sell || total <= _costResourceOwned));
    _buttonAmountText->SetText(hasTotal ? std::to_string(total) : "-");
    _errorKey = hasTotal ? _errorOwnMissingMoneyKey : _errorOwnMissingItemsKey;
}

void MerchantItemTradeDialog::SetButtonInteractable(bool isInteractable) {
    _button->SetInteractable(isInteractable);
    _errorButton->GetSceneObject()->SetActive(!isInteractable);
}

// Only hands the choice to the callback; the dialog stays open until it is closed from elsewhere.
void MerchantItemTradeDialog::OnButtonClick() {
    Protobuf::ItemParam item;
    item.set_typeid_(_properties.TradeItem->TypeId);
    item.set_amount(_value);
    _properties.OnClick(item);
}

void MerchantItemTradeDialog::OnErrorButtonClick() {
    Toolbox::Get<IFloatingTextService>()->ShowInConversation(Toolbox::Get<ILocalizationService>()->Text(_errorKey),
                                                             _errorButton->Position(), _errorButton->GetSceneObject());
}

void MerchantItemTradeDialog::OnCloseButtonClick() {
    Toolbox::Get<IUiServiceNew>()->Close(Ref<AUiViewNew>(this));
}

Task<> MerchantItemTradeDialog::OnClose() {
    // A fill that is still loading must find its ticket outdated, or it would go on to
    // `SetAmount`, which needs the row that the next line drops.
    _fills.Invalidate();
    _properties = {};
    _value = 0;
    return CompletedTask();
}

}  // namespace VEK::Pelora
