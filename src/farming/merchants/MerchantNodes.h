/*
 * Provides graph nodes that let a graph wait for a row view to receive its row and test whether
 * that row has anything to trade. Results leave through the outputs, while each action itself ends
 * with true.
 */
#pragma once

#include "dialogue/api/ConversationActor.h"
#include "engine/core/Log.h"
#include "engine/graphs/ActionNode.h"
#include "farming/merchants/MerchantItem.h"

namespace VEK::Pelora {

/// Only warns; its output is left as it is.
class GetMerchantActorNode final : public ActionNodeOn<DialogueActor> {
public:
    static void Describe(Type<GetMerchantActorNode>& type) {
        type.Field("OutMerchantActor", &GetMerchantActorNode::OutMerchantActor);
    }
    std::string Info() const override { return "Get current merchant actor"; }

    Output<Ref<ConversationActor>> OutMerchantActor;

private:
    void OnExecute() override {
        LogWarning("UFF this actor shizzle!!!!");
        EndAction(true);
    }
};

/// A row is valid unless it is sold out, or the player has none to sell.
class TestTradeItemValidNode final : public ActionNode {
public:
    static void Describe(Type<TestTradeItemValidNode>& type) {
        type.Field("InTradeItem", &TestTradeItemValidNode::InTradeItem)
            .Field("OutValid", &TestTradeItemValidNode::OutValid);
    }

    Parameter<Ref<TradeItem>> InTradeItem;
    Output<bool> OutValid;

private:
    void OnExecute() override {
        // `kUnlimited` is -1 and so counts as valid. `Limit` plays no part: a row in stock is
        // valid even when the player's stack is full.
        OutValid.Set(InTradeItem->Amount != 0);
        EndAction(true);
    }
};

/// Runs until the row view shows a row.
class WaitTradeItemNode final : public ActionNode {
public:
    static void Describe(Type<WaitTradeItemNode>& type) {
        type.Field("InMerchantItem", &WaitTradeItemNode::InMerchantItem)
            .Field("OutTradeItem", &WaitTradeItemNode::OutTradeItem);
    }

    Parameter<Ref<MerchantItem>> InMerchantItem;
    Output<Owned<TradeItem>> OutTradeItem;

private:
    void OnExecute() override {
        // Kept so that `OnStop` unsubscribes from this same view.
        _view = InMerchantItem.Get();
        _view->TradeItemUpdate.Add({this, &WaitTradeItemNode::OnTradeItem});
        // The view may have received its row before this node began to listen, and that signal
        // does not come again. Subscribing first and then looking covers both cases.
        if (_view->TradeItem()) OnTradeItem();
    }

    void OnTradeItem() {
        // `InitAsync` sets the row before it raises the signal, so the view already returns the
        // new one.
        OutTradeItem.Set(_view->TradeItem());
        EndAction(true);
    }

    void OnStop() override {
        // `_view` is empty if the node is stopped before it has run.
        if (_view) _view->TradeItemUpdate.Remove({this, &WaitTradeItemNode::OnTradeItem});
    }

    Ref<MerchantItem> _view;
};

}  // namespace VEK::Pelora
