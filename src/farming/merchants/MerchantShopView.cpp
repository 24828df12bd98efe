/*
 * Builds the merchant's stall: the sign first, then one pooled `MerchantItem` after another. Each
 * call of `UpdateInBackground` returns the old rows to the pool, stores the new properties and
 * starts a rebuild with a ticket of its own. After its waits a rebuild checks that ticket and
 * stops once a newer one or `Close` has outdated it. `_merchantItems` holds only rows that were
 * completely set up by a rebuild that was still current. Tabs and the close button merely call
 * back to the owner.
 */
#include "farming/merchants/MerchantShopView.h"
#include "app/api/IPoolingService.h"
#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "content/api/IBalancingAssetMappingService.h"
#include "content/api/MerchantBalancingAsset.h"
#include "presentation/api/ILocalizationService.h"

namespace VEK::Pelora {

void MerchantShopView::Describe(Type<MerchantShopView>& type) {
    using T = MerchantShopView;
    type.Field("_titleText", &T::_titleText)
        .Field("merchantItemTemplate", &T::merchantItemTemplate)
        .Field("_itemHolder", &T::_itemHolder)
        .Field("_buyTabButton", &T::_buyTabButton)
        .Field("_sellTabButton", &T::_sellTabButton)
        .Field("_buyTabMark", &T::_buyTabMark)
        .Field("_sellTabMark", &T::_sellTabMark)
        .Field("_storeRoofLeft", &T::_storeRoofLeft)
        .Field("_storeRoofRight", &T::_storeRoofRight)
        .Field("_storeTitleBackground", &T::_storeTitleBackground)
        .Field("_storeIcon", &T::_storeIcon)
        .Field("_storeRoofStripeLeft", &T::_storeRoofStripeLeft)
        .Field("_storeRoofStripeRight", &T::_storeRoofStripeRight)
        .Field("_closeButton", &T::_closeButton);
}

// The handlers read `_properties` when clicked, so new properties need no new handlers.
void MerchantShopView::OnCreated() {
    _buyTabButton->clicked.Add({this, &MerchantShopView::OnTabBuyClick});
    _sellTabButton->clicked.Add({this, &MerchantShopView::OnTabSellClick});
    _closeButton->clicked.Add({this, &MerchantShopView::OnCloseClicked});
}

void MerchantShopView::Init(MerchantShopDialogProperties properties) {
    GetSceneObject()->SetActive(false);
    UpdateInBackground(std::move(properties));
}

Task<> MerchantShopView::UpdateInBackground(MerchantShopDialogProperties properties) {
    try {
        // Covers the finished rows. One that is still being set up is not in the list yet; its own
        // `AddRowAsync` recycles it when it finds its ticket outdated.
        DisposeItems();
        _properties = std::move(properties);
        co_await UpdateAsync(_rebuilds.Begin());
    } catch (...) {
        Log::Exception<MerchantShopView>(std::current_exception(), this);
    }
}

Task<> MerchantShopView::UpdateAsync(RunTicket rebuild) {
    if (_buyTabMark) _buyTabMark->SetActive(_properties.TradeType == TradeType::Buy);
    if (_sellTabMark) _sellTabMark->SetActive(_properties.TradeType == TradeType::Sell);
    // A copy, because a newer update can replace `_properties` during a wait, in the middle of the
    // loop.
    const std::vector<Owned<TradeItem>> rows = _properties.TradeItems;
    co_await DecorateAsync(rebuild);
    for (const Owned<TradeItem>& row : rows) {
        if (!_rebuilds.IsCurrent(rebuild)) co_return;
        // One row at a time, which keeps them in the order of the list. If a row fails, the
        // exception ends the loop and the rows after it are not added.
        co_await AddRowAsync(row, rebuild);
    }
}

Task<> MerchantShopView::DecorateAsync(RunTicket rebuild) {
    const auto loader = Toolbox::Get<IAssetsLoader>();
    const auto merchant =
        co_await Toolbox::Get<IBalancingAssetMappingService>()->GetAssetOfTypeAsync<MerchantBalancingAsset>(
            _properties.MerchantId);
    const auto name = co_await merchant->GetNameLocaKeyAsync(loader);
    const auto roof = co_await merchant->GetStoreRoofAsync(loader);
    const auto titleBackground = co_await merchant->GetStoreTitleBackgroundAsync(loader);
    const auto icon = co_await merchant->GetStoreIconAsync(loader);
    const auto stripe = co_await merchant->GetStoreRoofStripeAsync(loader);
    // Checked after the last load, so the sign changes as a whole or not at all.
    if (!_rebuilds.IsCurrent(rebuild)) co_return;

    _titleText->SetText(Toolbox::Get<ILocalizationService>()->Text(name));
    _storeRoofLeft->SetSprite(roof);
    _storeRoofRight->SetSprite(roof);
    _storeTitleBackground->SetSprite(titleBackground);
    _storeIcon->SetSprite(icon);
    _storeRoofStripeLeft->SetSprite(stripe);
    _storeRoofStripeRight->SetSprite(stripe);
    // Ends the hiding begun in `Init`. If loading the decoration throws, this is not reached and
    // the view stays hidden.
    GetSceneObject()->SetActive(true);
}

Task<> MerchantShopView::AddRowAsync(Owned<TradeItem> row, RunTicket rebuild) {
    const Ref<MerchantItem> view =
        Toolbox::Get<IPoolingService>()->GetOrCreateObject(merchantItemTemplate, _itemHolder);
    const Task<> setUp = view->InitAsync({row, _properties.OnItemClick, _properties.TradeType});
    // The view may go back to the pool only when its `InitAsync` has ended; otherwise that would
    // go on writing to a view that already shows another row.
    co_await WhenEnded(setUp);
    if (setUp.Succeeded() && _rebuilds.IsCurrent(rebuild)) {
        _merchantItems.push_back(view);
    } else {
        Recycle(view);
    }
    // Passes on a failed set-up, but only after the view has been recycled.
    setUp.Result();
}

void MerchantShopView::Recycle(const Ref<MerchantItem>& view) const {
    if (!view) return;
    // Comes before the return to the pool, so that a waiting view holds neither a row nor a click
    // handler.
    view->Dispose();
    Toolbox::Get<IPoolingService>()->RecycleObject(merchantItemTemplate, view);
}

void MerchantShopView::DisposeItems() {
    // The list is emptied before the first view is recycled, so none can be returned twice.
    for (const Ref<MerchantItem>& view : std::exchange(_merchantItems, {})) Recycle(view);
}

void MerchantShopView::Close() {
    // First outdates the running rebuild, which then recycles its unfinished row itself and adds
    // no more.
    _rebuilds.Invalidate();
    DisposeItems();
}

void MerchantShopView::SelectTab(TradeType tab) {
    // A tap on the current tab does nothing. Otherwise the owner is only told; `_properties` and
    // the marks change when it supplies new properties.
    if (_properties.TradeType != tab) _properties.UpdateTradeType(tab);
}

}  // namespace VEK::Pelora
