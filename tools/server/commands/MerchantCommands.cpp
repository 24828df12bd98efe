/*
 * Lets the player look at a merchant's lists, buy from the stock and sell what the merchant
 * accepts, within limits per day. An Offer joins one list from the design with the player's
 * counters for it; Book checks and counts a trade, and WriteTo reports what is left. Buy and Sell
 * book each item, move goods and payment through the Turn and write the list last. A refusal at
 * one item drops the whole trade, since the turn is not saved.
 */
#include "net/schema/game/BuyResourceFromMerchant.pb.h"
#include "net/schema/game/MerchantInfo.pb.h"
#include "net/schema/game/SellResourceToMerchant.pb.h"
#include "server/commands/CommandTable.h"

namespace VEK::Pelora::LocalServer {
namespace {

using namespace Protobuf::Game;

// Sent as the limit of a line without an amount. A real limit is never below 0, so the two cannot
// be confused.
constexpr int kUnlimited = -1;

/// One of a merchant's two lists, with what the player has traded from it today.
class Offer {
public:
    // Each list goes with its own counters, bought here and sold for the accepted items, so buying
    // a resource does not use up the limit for selling it.
    static Offer Stock(Turn& turn, int merchantId) {
        return {turn.design.merchants.Get(merchantId).stockItem, TradesOfToday(turn, merchantId).bought};
    }

    static Offer Accepted(Turn& turn, int merchantId) {
        return {turn.design.merchants.Get(merchantId).acceptedItem, TradesOfToday(turn, merchantId).sold};
    }

    /// Books a trade against the day's limit and returns the price of one unit.
    const resourceAmountType& Book(const Protobuf::ItemParam& item) {
        const auto line = std::ranges::find(_lines, item.typeid_(), &itemTradeType::resourceId);
        RefuseUnless(line != _lines.end(), StatusCode::InvalidBusinessTerms);
        // An unlimited line gets the largest int, so that one comparison serves both kinds of
        // line.
        const int limit = line->amountSpecified ? LeftOf(*line) : std::numeric_limits<int>::max();
        // With an amount of 10 and 7 already traded today, 3 are left and a request for 4 is
        // refused, as is one for 0 or less.
        RefuseUnless(item.amount() > 0 && item.amount() <= limit, StatusCode::InvalidAmount);
        if (line->amountSpecified) {
            // The cast cannot cut the amount, which was just checked against an int limit. The
            // count goes straight into the player record, so a second line for the same resource
            // in one request sees it.
            _traded[line->resourceId] += static_cast<int>(item.amount());
        }
        return line->cost;
    }

    void WriteTo(google::protobuf::RepeatedPtrField<Protobuf::ItemTradeParam>& list) {
        for (const itemTradeType& line : _lines) {
            Protobuf::ItemTradeParam& param = *list.Add();
            param.set_typeid_(line.resourceId);
            param.set_limit(line.amountSpecified ? LeftOf(line) : kUnlimited);
            Write(*param.mutable_cost(), line.cost.resourceId, line.cost.amount);
        }
    }

private:
    Offer(const std::vector<itemTradeType>& lines, std::map<int, int>& traded) : _lines(lines), _traded(traded) {}

    static Trades& TradesOfToday(Turn& turn, int merchantId) {
        // Creates the entry at the first contact with this merchant.
        Trades& trades = turn.player.trades[merchantId];
        // There is no daily reset elsewhere in these commands: counters of another day are
        // replaced here when they are next needed, bought and sold together. Assigning in place
        // keeps the returned reference tied to the player record.
        if (trades.day != turn.Today()) {
            trades = {.day = turn.Today()};
        }
        return trades;
    }

    // Looking up a resource not traded yet adds a count of 0, which is why this method and WriteTo
    // are not const. Should 12 be traded against an amount of 10, the result is 0 and not -2.
    int LeftOf(const itemTradeType& line) { return std::max(0, line.amount - _traded[line.resourceId]); }

    // Both members are references, into the design and into the player's trades, so an Offer must
    // not outlive its Turn.
    const std::vector<itemTradeType>& _lines;
    std::map<int, int>& _traded;
};

void MerchantInfo(Turn& turn, const MerchantInfoRequest& request, MerchantInfoResponse& response) {
    response.set_merchantid(request.merchantid());
    Offer::Stock(turn, request.merchantid()).WriteTo(*response.mutable_stockitem());
    Offer::Accepted(turn, request.merchantid()).WriteTo(*response.mutable_accepteditem());
}

void Buy(Turn& turn, const BuyResourceFromMerchantRequest& request, BuyResourceFromMerchantResponse& response) {
    Offer stock = Offer::Stock(turn, request.merchantid());
    for (const auto& item : request.resource()) {
        const resourceAmountType& price = stock.Book(item);
        // The price is per unit: 3 units at 5 cost 15. Paying comes before the room check, so room
        // that the payment frees counts for the goods.
        turn.Spend(price.resourceId, price.amount * item.amount());
        RefuseUnless(item.amount() <= turn.RoomFor(item.typeid_()), StatusCode::StorageLimitReached);
        turn.Grant(item.typeid_(), item.amount());
        CountTowards(turn, &questTaskType::taskBuyResource, item.typeid_(), item.amount());
    }
    response.set_merchantid(request.merchantid());
    // Written after the bookings, so the client sees the lowered limits.
    stock.WriteTo(*response.mutable_stockitem());
}

void Sell(Turn& turn, const SellResourceToMerchantRequest& request, SellResourceToMerchantResponse& response) {
    Offer accepted = Offer::Accepted(turn, request.merchantid());
    for (const auto& item : request.resource()) {
        const resourceAmountType& price = accepted.Book(item);
        // The goods are taken before the payment is granted.
        turn.Spend(item.typeid_(), item.amount());
        // A full purse does not stop a sale, or a task to sell something could never be done.
        turn.Grant(price.resourceId, price.amount * item.amount());
        CountTowards(turn, &questTaskType::taskSellResource, item.typeid_(), item.amount());
    }
    response.set_merchantid(request.merchantid());
    accepted.WriteTo(*response.mutable_accepteditem());
}

}  // namespace

void AddMerchantCommands(CommandTable& table) {
    table.Add(CommandCode::MerchantInfo, MerchantInfo);
    table.Add(CommandCode::BuyResourceFromMerchant, Buy);
    table.Add(CommandCode::SellResourceToMerchant, Sell);
}

}  // namespace VEK::Pelora::LocalServer
