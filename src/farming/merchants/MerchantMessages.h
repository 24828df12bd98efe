/*
 * Defines the requests for a merchant's info, for buying and for selling. The shared template
 * builds the request in its constructor and returns it together with the command code; the three
 * classes only fix the code and the request and response types. Buying and selling also offer
 * `OfferIn`, which lets a caller read the new offer under one name, although the two responses
 * keep it in different fields.
 */
#pragma once

#include "app/api/Pelora.h"
#include "net/api/ANetworkMessage.h"
#include "net/api/WireRecords.h"
#include "net/schema/game/BuyResourceFromMerchant.pb.h"
#include "net/schema/game/MerchantInfo.pb.h"
#include "net/schema/game/SellResourceToMerchant.pb.h"

namespace VEK::Pelora {

/// A request to one merchant. The shop applies the answer.
template <CommandCode kCommand, class TRequest, class TResponse>
class MerchantMessage : public ANetworkMessage<TRequest, TResponse> {
public:
    // Sufficient for a request that names only the merchant.
    explicit MerchantMessage(int merchantId) { _request.set_merchantid(merchantId); }
    // Sets the merchant through the other constructor, then appends copies of the resources.
    // Members of a class template are compiled only when used, so a request type without a
    // `resource` list fits too, as long as this constructor is not called for it.
    MerchantMessage(int merchantId, const std::vector<Protobuf::ItemParam>& resource) : MerchantMessage(merchantId) {
        _request.mutable_resource()->Add(resource.begin(), resource.end());
    }

    CommandCode CommandId() const final { return kCommand; }
    // Returns a copy, so changes to it do not reach the stored request.
    TRequest Request() const final { return _request; }

private:
    TRequest _request;
};

class MerchantInfoMessage final : public MerchantMessage<CommandCode::MerchantInfo, Protobuf::Game::MerchantInfoRequest,
                                                         Protobuf::Game::MerchantInfoResponse> {
public:
    using MerchantMessage::MerchantMessage;
    static Owned<MerchantInfoMessage> Create(int merchantId) { return MakeOwned<MerchantInfoMessage>(merchantId); }
};

class BuyResourceFromMerchantMessage final
    : public MerchantMessage<CommandCode::BuyResourceFromMerchant, Protobuf::Game::BuyResourceFromMerchantRequest,
                             Protobuf::Game::BuyResourceFromMerchantResponse> {
public:
    using MerchantMessage::MerchantMessage;
    static Owned<BuyResourceFromMerchantMessage> Create(int merchantId,
                                                        const std::vector<Protobuf::ItemParam>& resource) {
        return MakeOwned<BuyResourceFromMerchantMessage>(merchantId, resource);
    }
    // The reference points into `response` and is valid only as long as that lives.
    static const WireList<Protobuf::ItemTradeParam>& OfferIn(const ResponseType& response) {
        return response.stockitem();
    }
};

class SellResourceToMerchantMessage final
    : public MerchantMessage<CommandCode::SellResourceToMerchant, Protobuf::Game::SellResourceToMerchantRequest,
                             Protobuf::Game::SellResourceToMerchantResponse> {
public:
    using MerchantMessage::MerchantMessage;
    static Owned<SellResourceToMerchantMessage> Create(int merchantId,
                                                       const std::vector<Protobuf::ItemParam>& resource) {
        return MakeOwned<SellResourceToMerchantMessage>(merchantId, resource);
    }
    // The counterpart for selling: what the merchant accepts takes the place of the stock.
    static const WireList<Protobuf::ItemTradeParam>& OfferIn(const ResponseType& response) {
        return response.accepteditem();
    }
};

}  // namespace VEK::Pelora
