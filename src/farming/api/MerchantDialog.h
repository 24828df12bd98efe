#pragma once

#include "engine/core/RunTicket.h"
#include "net/schema/SubMessages.pb.h"
#include "presentation/api/AUiViewNew.h"
#include "presentation/api/AudioAsset.h"

namespace VEK::Pelora {

namespace Balancing {
class ResourceBalancingAsset;
}

class ConversationActor;
class ConversationActorView;
class MerchantActorPanel;
class MerchantItemTradeDialog;
class MerchantShopView;
struct MerchantShopDialogProperties;
struct TradeItem;

enum class TradeType { Buy, Sell };

/// A merchant's shop. All that it knows of the merchant comes from the server, anew at each opening.
class MerchantDialog final : public AUiViewNew {
public:
    static void Describe(Type<MerchantDialog>& type);

    /// A failure is logged and closes the dialog.
    Task<> Show(int merchantId);
    Task<> OnClose() override;

private:
    using Offer = std::vector<Protobuf::ItemTradeParam>;

    Task<> FillAsync(RunTicket opening);
    MerchantShopDialogProperties GetMerchantDialogProperties();
    void UpdateTradeType(TradeType tradeType);
    void UpdateAllViews();
    void OnCloseClicked();
    std::int64_t OwnedCoins() const;

    Task<> OpenItemTradeDialogInBackground(Owned<TradeItem> row);
    void CloseItemTradeDialog();
    Task<> OnBuyClick(Protobuf::ItemParam item);
    Task<> OnSellClick(Protobuf::ItemParam item);
    template <class TMessage, class TEvent>
    Task<> TradeAsync(Protobuf::ItemParam item, Offer MerchantDialog::* offer);
    Task<> PlayTradeCompleteSoundAsync();

    Ref<MerchantShopView> _merchantShopView;
    Ref<ConversationActorView> _conversationActorView;
    Ref<MerchantActorPanel> _merchantActorPanel;
    std::string _merchantItemTradeDialogRef;
    std::string _playerConversationActorGuid;
    Ref<Balancing::ResourceBalancingAsset> _coinResourceBalancingAsset;
    std::string _tradeCompleteAudioAssetRef;

    int _merchantId = 0;
    TradeType _tradeType = TradeType::Buy;
    Offer _stockItems;
    Offer _acceptedItems;
    /// Loaded at the first opening, and kept.
    Ref<ConversationActor> _playerConversationActor;
    /// Loaded at the first completed trade, and kept.
    Ref<AudioAsset> _tradeCompleteAudioAsset;
    /// The dialog is open, and the two lists are this opening's.
    bool _hasOffers = false;
    /// The view id of the trade dialog that was opened last; 0 for none.
    std::int64_t _merchantItemTradeDialogId = 0;
    RunCounter _openings;
    RunCounter _tradeDialogRequests;
};

}  // namespace VEK::Pelora
