#pragma once

#include "farming/merchants/MerchantItem.h"

namespace VEK::Pelora {

struct MerchantShopDialogProperties {
    int MerchantId = 0;
    /// Of the current tab, in order.
    std::vector<Owned<TradeItem>> TradeItems;
    Pelora::TradeType TradeType = Pelora::TradeType::Buy;
    Callback<void(Owned<TradeItem>)> OnItemClick;
    Callback<void(Pelora::TradeType)> UpdateTradeType;
    Callback<> OnCloseClicked;
};

/// The stall in the merchant dialog: its sign, its two tabs and its rows.
class MerchantShopView final : public Component {
public:
    static void Describe(Type<MerchantShopView>& type);

    /// Hides the view until its decoration has loaded.
    void Init(MerchantShopDialogProperties properties);
    /// Supersedes a rebuild that is still running. A failure is logged.
    Task<> UpdateInBackground(MerchantShopDialogProperties properties);
    void Close();

private:
    void OnCreated() override;
    Task<> UpdateAsync(RunTicket rebuild);
    Task<> DecorateAsync(RunTicket rebuild);
    Task<> AddRowAsync(Owned<TradeItem> row, RunTicket rebuild);
    void Recycle(const Ref<MerchantItem>& view) const;
    void DisposeItems();
    void OnTabBuyClick() { SelectTab(TradeType::Buy); }
    void OnTabSellClick() { SelectTab(TradeType::Sell); }
    void SelectTab(TradeType tab);
    void OnCloseClicked() { _properties.OnCloseClicked(); }

    Ref<Label> _titleText;
    Ref<MerchantItem> merchantItemTemplate;
    Ref<SceneObject> _itemHolder;
    Ref<Button> _buyTabButton;
    Ref<Button> _sellTabButton;
    /// Optional: each is active while its tab is the current one.
    Ref<SceneObject> _buyTabMark;
    Ref<SceneObject> _sellTabMark;
    Ref<Image> _storeRoofLeft;
    Ref<Image> _storeRoofRight;
    Ref<Image> _storeTitleBackground;
    Ref<Image> _storeIcon;
    Ref<Image> _storeRoofStripeLeft;
    Ref<Image> _storeRoofStripeRight;
    Ref<Button> _closeButton;

    MerchantShopDialogProperties _properties;
    std::vector<Ref<MerchantItem>> _merchantItems;
    RunCounter _rebuilds;
};

}  // namespace VEK::Pelora
