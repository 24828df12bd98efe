/*
 * Defines two action nodes around the level-up presentation and registers them together with the
 * dialog, its cards and the events. One node plays the gain of levels, the other hands the
 * selected card's object on through its output. Both sit in an unnamed namespace, so the
 * registration has to stay in this file.
 */
#include "world/levels/LevelTypes.h"
#include "engine/core/TypeRegistry.h"
#include "engine/graphs/ActionNode.h"
#include "world/api/PlayerLevelUpEvent.h"
#include "world/api/XpGainHelper.h"
#include "world/levels/LevelUpDialog.h"
#include "world/levels/OnEventLevelUpDisplayer.h"

namespace VEK::Pelora {
namespace {

/// Stopping it does not interrupt the presentation.
class HandlePlayerLevelNode : public ActionNode {
public:
    static void Describe(Type<HandlePlayerLevelNode>& type) {
        type.Field("InLevelDifference", &HandlePlayerLevelNode::InLevelDifference)
            .Field("InWaitUntilFinished", &HandlePlayerLevelNode::InWaitUntilFinished);
    }

    Parameter<LevelDifference> InLevelDifference;
    // When true, the node ends with the presentation; when false, it starts the presentation and
    // ends without waiting for it.
    Parameter<bool> InWaitUntilFinished{true};

private:
    Task<bool> OnExecuteAsync() override {
        if (InWaitUntilFinished.Get()) {
            // The temporary helper lives until the awaited call has finished, as both belong to
            // one full expression.
            co_await XpGainHelper().DisplayFullXpGainAsync(InLevelDifference.Get());
        } else {
            XpGainHelper().DisplayAndForgetFullXpGain(InLevelDifference.Get());
        }
        co_return true;
    }
};

class GetSelectedCardFromLevelUpDialogNode : public ActionNode {
public:
    static void Describe(Type<GetSelectedCardFromLevelUpDialogNode>& type) {
        type.Field("InLevelUpCardView", &GetSelectedCardFromLevelUpDialogNode::InLevelUpCardView)
            .Field("OutSelectedCardTransform", &GetSelectedCardFromLevelUpDialogNode::OutSelectedCardTransform);
    }
    std::string Info() const override {
        return fmt::format("{} = {}.SelectedCard", OutSelectedCardTransform.Name(), InLevelUpCardView.Name());
    }

    Parameter<Ref<LevelUpCardsView>> InLevelUpCardView;
    Output<Ref<SceneObject>> OutSelectedCardTransform;

private:
    void OnExecute() override {
        const Ref<SceneObject> card = InLevelUpCardView->GetSelectedTransform();
        // The output is set even when no card is selected; it is then null, and the action ends
        // with false.
        OutSelectedCardTransform.Set(card);
        EndAction(card != nullptr);
    }
};

}  // namespace

void RegisterLevelTypes(TypeRegistry& types) {
    types.Add<HandlePlayerLevelNode, GetSelectedCardFromLevelUpDialogNode, LevelUpDialog, LevelUpCardsView, LevelUpCard,
              OnEventLevelUpDisplayer, LevelUpItemSelectedEvent, PlayerLevelUpEvent>();
}

}  // namespace VEK::Pelora
