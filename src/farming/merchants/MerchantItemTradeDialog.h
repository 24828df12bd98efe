#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "farming/merchants/TradeItem.h"
#include "presentation/api/LocalizationKey.h"

namespace VEK::Pelora {

struct MerchantItemTradeDialogProperties {
    Owned<Pelora::TradeItem> TradeItem;
    Pelora::TradeType TradeType = Pelora::TradeType::Buy;
    /// Gets the resource and the chosen amount.
    Callback<void(Protobuf::ItemParam)> OnClick;
};

/// Lets the player choose how many of one row to trade. The shop closes it once the server has answered.
class MerchantItemTradeDialog final : public AUiViewNew {
public:
    static void Describe(Type<MerchantItemTradeDialog>& type);

    void Show(MerchantItemTradeDialogProperties properties);
    Task<> OnClose() override;

private:
    void OnCreated() override;
    Task<> Init();
    Task<> FillAsync(Owned<TradeItem> row, RunTicket fill);
    void OnSliderValueChanged(float value);
    void OnInputFieldValueChanged(const std::string& text);
    void OnInputFieldEditEnded(const std::string& text);
    std::int64_t MostAffordable() const;
    void SetAmount(std::int64_t amount, bool rewritesField);
    void UpdateButton();
    void SetButtonInteractable(bool isInteractable);
    void OnButtonClick();
    void OnErrorButtonClick();
    void OnCloseButtonClick();

    Ref<Image> _itemImage;
    Ref<Label> _titleText;
    Ref<Label> _stockText;
    Ref<Label> _descriptionText;
    Ref<Slider> _slider;
    Ref<TextInput> _amountInputField;
    Ref<Button> _button;
    Ref<Image> _buttonImage;
    Ref<Label> _buttonText;
    Ref<Label> _buttonAmountText;
    /// Covers the trade button while that is disabled, and says why.
    Ref<Button> _errorButton;
    Ref<Button> _closeButton;
    Ref<Label> _closeButtonText;
    Ref<LocalizationKey> _buyKey;
    Ref<LocalizationKey> _sellKey;
    Ref<LocalizationKey> _cancelKey;
    Ref<LocalizationKey> _errorOwnMissingItemsKey;
    Ref<LocalizationKey> _errorOwnMissingMoneyKey;

    MerchantItemTradeDialogProperties _properties;
    std::int64_t _value = 0;
    std::int64_t _costResourceOwned = 0;
    Ref<LocalizationKey> _errorKey;
    /// The slider and the field also report changes that code makes; those are not the player's.
    bool _isSettingControls = false;
    /// The field shows less than the player typed, because that was beyond what can be traded.
    bool _cameDown = false;
    RunCounter _fills;
};

}  // namespace VEK::Pelora
