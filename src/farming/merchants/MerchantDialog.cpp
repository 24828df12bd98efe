/*
 * Runs a merchant's shop dialog from opening to close. Show starts FillAsync, which loads the
 * conversation actors, asks the server for the offers and fills the shop view and coin panel.
 * Clicking a row opens a trade dialog whose callback leads to TradeAsync; the reply updates the
 * inventory and the offers, and the views are redrawn. Since loads can finish after the dialog was
 * closed or reopened, run tickets mark which opening and which trade dialog request is still
 * wanted.
 */
#include "farming/api/MerchantDialog.h"
#include <fmt/core.h>
#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "content/api/IBalancingAssetMappingService.h"
#include "content/api/MerchantBalancingAsset.h"
#include "content/api/ResourceBalancingAsset.h"
#include "dialogue/api/ConversationActor.h"
#include "dialogue/api/ConversationActorView.h"
#include "dialogue/api/IDuringConversationChangesService.h"
#include "farming/api/IInventoryService.h"
#include "farming/api/InventoryUpdatedEvent.h"
#include "farming/api/MerchantEvents.h"
#include "farming/merchants/MerchantActorPanel.h"
#include "farming/merchants/MerchantItemTradeDialog.h"
#include "farming/merchants/MerchantMessages.h"
#include "farming/merchants/MerchantShopView.h"
#include "net/api/ISendNetworkMessage.h"
#include "presentation/api/IAudioSystem.h"
#include "presentation/api/IUiServiceNew.h"

namespace VEK::Pelora {

void MerchantDialog::Describe(Type<MerchantDialog>& type) {
    using T = MerchantDialog;
    type.Base<AUiViewNew>()
        .Field("_merchantShopView", &T::_merchantShopView)
        .Field("_conversationActorView", &T::_conversationActorView)
        .Field("_merchantActorPanel", &T::_merchantActorPanel)
        .Field("_merchantItemTradeDialogRef", &T::_merchantItemTradeDialogRef)
        .Field("_playerConversationActorGuid", &T::_playerConversationActorGuid)
        .Field("_coinResourceBalancingAsset", &T::_coinResourceBalancingAsset)
        .GuidField<AudioAsset>("_tradeCompleteAudioAssetRef", &T::_tradeCompleteAudioAssetRef);
}

Task<> MerchantDialog::Show(int merchantId) {
    // Starting a new opening makes the ticket of an earlier one stale, so a slower FillAsync
    // cannot fill the dialog with the previous merchant.
    const RunTicket opening = _openings.Begin();
    _merchantId = merchantId;
    _tradeType = TradeType::Buy;
    // Keeps UpdateAllViews from drawing the last visit's offers if an inventory event arrives
    // before the new ones do.
    _hasOffers = false;
    try {
        Toolbox::Get<IEventsDispatcher>()->AddListener<InventoryUpdatedEvent>({this, &MerchantDialog::UpdateAllViews});
        // Hidden before the dialog itself is activated, so that the last visit's shop does not
        // show during loading.
        _merchantShopView->GetSceneObject()->SetActive(false);
        GetSceneObject()->SetActive(true);
        co_await FillAsync(opening);
    } catch (...) {
        Log::Exception<MerchantDialog>();
        // A failed opening closes the dialog only while it is the current one; otherwise it would
        // close the one opened after it.
        if (_openings.IsCurrent(opening)) OnCloseClicked();
    }
}

Task<> MerchantDialog::FillAsync(RunTicket opening) {
    // Copied because _merchantId may change during the awaits below.
    const int merchantId = _merchantId;
    const auto loader = Toolbox::Get<IAssetsLoader>();
    // The player's actor is the same for every merchant, so it is kept after the first load.
    if (!_playerConversationActor) {
        const auto player = co_await loader->LoadAssetByGuidAsync<SceneObject>(_playerConversationActorGuid);
        _playerConversationActor = player->GetComponent<ConversationActor>();
    }
    const auto merchant =
        co_await Toolbox::Get<IBalancingAssetMappingService>()->GetAssetOfTypeAsync<MerchantBalancingAsset>(merchantId);
    // The exception ends up in Show, which logs it and closes the dialog if this opening is still
    // current.
    if (!merchant)
        throw MissingObjectError(fmt::format("Could not find {0} with id {1}", "MerchantBalancingAsset", merchantId));
    const Ref<ConversationActor> merchantActor = co_await merchant->GetConversationActorAsync(loader);
    // Checked before the dialog's views are touched, as it may have closed or moved to another
    // merchant during the loads.
    if (!_openings.IsCurrent(opening)) co_return;
    _conversationActorView->InitializeActorsInBackground({_playerConversationActor, merchantActor});

    const auto info =
        co_await Toolbox::Get<ISendNetworkMessage>()->SendNetworkMessageAsync(MerchantInfoMessage::Create(merchantId));
    if (!_openings.IsCurrent(opening)) co_return;
    _stockItems.assign(info.stockitem().begin(), info.stockitem().end());
    _acceptedItems.assign(info.accepteditem().begin(), info.accepteditem().end());
    // From here on inventory events and trade type changes may redraw the views, so both offer
    // lists must be filled first.
    _hasOffers = true;
    _merchantShopView->Init(GetMerchantDialogProperties());
    // The coins are read only now, which takes in inventory changes that UpdateAllViews skipped
    // during loading.
    co_await _merchantActorPanel->InitAsync(_coinResourceBalancingAsset->Id(), OwnedCoins());
}

Task<> MerchantDialog::OnClose() {
    // Makes a FillAsync that is still waiting stop at its next ticket check.
    _openings.Invalidate();
    _hasOffers = false;
    _conversationActorView->DisposeActors();
    _merchantShopView->Close();
    CloseItemTradeDialog();
    // Names the same object and method as the AddListener call in Show, so that it matches that
    // registration.
    Toolbox::Get<IEventsDispatcher>()->RemoveListener<InventoryUpdatedEvent>({this, &MerchantDialog::UpdateAllViews});
    return CompletedTask();
}

// Buying lists what the merchant stocks, selling lists what the merchant accepts. Built anew for
// each redraw, so the rows follow the current offers.
MerchantShopDialogProperties MerchantDialog::GetMerchantDialogProperties() {
    return {.MerchantId = _merchantId,
            .TradeItems = GetTradeItems(_tradeType == TradeType::Buy ? _stockItems : _acceptedItems, _tradeType),
            .TradeType = _tradeType,
            .OnItemClick = {this, &MerchantDialog::OpenItemTradeDialogInBackground},
            .UpdateTradeType = {this, &MerchantDialog::UpdateTradeType},
            .OnCloseClicked = {this, &MerchantDialog::OnCloseClicked}};
}

void MerchantDialog::UpdateTradeType(TradeType tradeType) {
    _tradeType = tradeType;
    UpdateAllViews();
}

void MerchantDialog::UpdateAllViews() {
    if (!_hasOffers) return;
    // An open trade dialog was made for a row of the old view, so it goes before the rows are
    // replaced.
    CloseItemTradeDialog();
    _merchantShopView->UpdateInBackground(GetMerchantDialogProperties());
    _merchantActorPanel->UpdateOwnResourceAmount(OwnedCoins());
}

void MerchantDialog::OnCloseClicked() {
    Toolbox::Get<IUiServiceNew>()->Close(Ref<AUiViewNew>(this));
}

std::int64_t MerchantDialog::OwnedCoins() const {
    return Toolbox::Get<IInventoryService>()->GetItemAmount(_coinResourceBalancingAsset->Id());
}

Task<> MerchantDialog::OpenItemTradeDialogInBackground(Owned<TradeItem> row) {
    try {
        Toolbox::Get<IEventsDispatcher>()->SendEvent<MerchantItemClickEvent>();
        // Must come before the ticket is taken: closing invalidates the requests, and a ticket
        // taken earlier would already be stale.
        CloseItemTradeDialog();
        const RunTicket request = _tradeDialogRequests.Current();
        const auto dialog = co_await Toolbox::Get<IUiServiceNew>()->CreateViewAsync<MerchantItemTradeDialog>(
            _merchantItemTradeDialogRef);
        // With two quick clicks, the second invalidates the first one's ticket. The first dialog,
        // once created, is closed here without its id being recorded, and only the second is
        // shown.
        if (!_tradeDialogRequests.IsCurrent(request)) {
            Toolbox::Get<IUiServiceNew>()->Close(Ref<AUiViewNew>(dialog));
            co_return;
        }
        _merchantItemTradeDialogId = dialog->InstanceInfo().Id;
        // While offers are shown, changing the trade type cancels pending requests through
        // UpdateAllViews, so a row picked for buying does not open with the sell callback.
        dialog->Show(
            {row,
             _tradeType,
             {this, _tradeType == TradeType::Buy ? &MerchantDialog::OnBuyClick : &MerchantDialog::OnSellClick}});
    } catch (...) {
        Log::Exception<MerchantDialog>(std::current_exception(), this);
    }
}

/// Also one that is still loading.
void MerchantDialog::CloseItemTradeDialog() {
    _tradeDialogRequests.Invalidate();
    // An id of 0 means no dialog is open. The exchange resets it before Close runs, so a further
    // call does not close the same dialog twice.
    if (_merchantItemTradeDialogId != 0)
        Toolbox::Get<IUiServiceNew>()->Close(std::exchange(_merchantItemTradeDialogId, 0));
}

// Shared by buying and selling: TMessage defines the request and where the reply holds its offers,
// TEvent is announced after the trade, and the member pointer selects the offer list to replace.
template <class TMessage, class TEvent>
Task<> MerchantDialog::TradeAsync(Protobuf::ItemParam item, Offer MerchantDialog::* offer) {
    try {
        // Remembers whom the trade was made with, for the comparison once the reply is in.
        const int merchantId = _merchantId;
        const auto request = TMessage::Create(merchantId, {item});
        const auto reply = co_await Toolbox::Get<ISendNetworkMessage>()->SendNetworkMessageAsync(request);

        // What was paid or handed over counts too, so that a thing bought and sold again adds up to nothing; only what
        // the visit gained in the end is shown.
        std::vector<InventoryItemDifference> changes;
        // The request's sequence number is the version, so items already updated by a newer
        // message stay as they are and add no change. The event this sends can redraw the views
        // while the offers are still the old ones.
        Toolbox::Get<IInventoryService>()->UpdateInventory(reply.item(), request->LastSequenceNumber(), changes,
                                                           InventoryItemDifferenceSettings::AddAllDifferences);
        Toolbox::Get<IDuringConversationChangesService>()->AddInventoryDifferences(changes);
        Toolbox::Get<IEventsDispatcher>()->SendEvent<TEvent>();
        // The dialog may have been opened for another merchant meanwhile.
        if (merchantId == _merchantId)
            (this->*offer).assign(TMessage::OfferIn(reply).begin(), TMessage::OfferIn(reply).end());
        // Redraws with the offers just stored; after the dialog has closed, _hasOffers is false
        // and this does nothing.
        UpdateAllViews();
        // Comes last, so a sound that fails to load is logged without undoing the trade or holding
        // back the redraw.
        co_await PlayTradeCompleteSoundAsync();
    } catch (...) {
        Log::Exception<MerchantDialog>(std::current_exception(), this);
    }
}

Task<> MerchantDialog::OnBuyClick(Protobuf::ItemParam item) {
    return TradeAsync<BuyResourceFromMerchantMessage, MerchantItemBuyEvent>(std::move(item),
                                                                            &MerchantDialog::_stockItems);
}

Task<> MerchantDialog::OnSellClick(Protobuf::ItemParam item) {
    return TradeAsync<SellResourceToMerchantMessage, MerchantItemSellEvent>(std::move(item),
                                                                            &MerchantDialog::_acceptedItems);
}

Task<> MerchantDialog::PlayTradeCompleteSoundAsync() {
    // Loaded at the first completed trade and kept for later ones.
    if (!_tradeCompleteAudioAsset) {
        _tradeCompleteAudioAsset =
            co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<AudioAsset>(_tradeCompleteAudioAssetRef);
    }
    Toolbox::Get<IAudioSystem>()->Play(_tradeCompleteAudioAsset);
}

}  // namespace VEK::Pelora
