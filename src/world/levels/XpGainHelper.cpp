/*
 * Plays an XP gain and, while a level is due, lets the player choose a reward and claims it from
 * the server. A pass shows pellet and bar; with a level-up pending it also fetches the choices,
 * opens the dialog and applies the answer, whose new difference feeds the next pass in
 * DisplayAllAsync. The passes share isLevelUpUnderWay, so only one at a time offers rewards.
 * DisplayFullXpGainAsync passes failures to its awaiter, while the other two public methods log
 * them.
 */
#include "world/api/XpGainHelper.h"

#include "app/api/Log.h"
#include "app/api/TaskUtils.h"
#include "farming/api/IInventoryService.h"
#include "farming/api/IRewardPelletService.h"
#include "farming/api/IStickerService.h"
#include "net/api/ISendNetworkMessage.h"
#include "presentation/api/IUiServiceNew.h"
#include "presentation/api/UpdateXpEvent.h"
#include "world/api/ISceneService.h"
#include "world/levels/LevelUpDialog.h"
#include "world/levels/LevelUpMessages.h"

namespace VEK::Pelora {
namespace {

/// The bar hurries when the choice of a reward is to follow.
constexpr float kAnimationTimeBeforeLevelUp = 0.01f;

/// Set while a pass offers a level-up. The one dialog shows one choice at a time, and the server holds every level
/// still due, so the pass under way repeats for each of them: a later presentation leaves its level-up to it rather
/// than take its dialog from under a choice.
bool isLevelUpUnderWay = false;

// Ties the flag to a scope, so that an exception or an early co_return clears it too. A copy would
// clear it a second time, possibly during another pass's turn, hence none can be made.
class LevelUpTurn {
public:
    LevelUpTurn() { isLevelUpUnderWay = true; }
    ~LevelUpTurn() { isLevelUpUnderWay = false; }
    LevelUpTurn(const LevelUpTurn&) = delete;
    LevelUpTurn& operator=(const LevelUpTurn&) = delete;
};

Ref<SceneObject> FindPlayer() {
    return Toolbox::Get<ISceneService>()->FindPlayerCharacterTransform();
}

/// Settles it at its first use.
Vector3 SpawnPositionOf(XpGainHelper& helper) {
    // A pass works on its own copy of the helper. Its reward pellets therefore start where its XP
    // pellet did, even if the player has moved since, while the next pass looks the player up
    // again unless the caller set a position. Without a player it is the zero vector.
    if (!helper.SpawnPosition) helper.SpawnPosition = FindPlayer() ? FindPlayer()->Position() : Vector3();
    return *helper.SpawnPosition;
}

Task<> DisplayXpBar(LevelDifference difference, float seconds, Ref<SceneObject> source) {
    Toolbox::Get<IEventsDispatcher>()->SendEvent(MakeOwned<UpdateXpEvent>(difference, seconds, source));
    // Returns halfway through the bar's time. Before a level-up that is 0.005 of the 0.01 seconds,
    // after which the pass waits another 0.01.
    co_await TaskUtils::DelayAsyncSeconds(seconds / 2);
}

std::vector<LevelUpItem> ItemsOf(const Protobuf::Game::PlayerLevelChoicesResponse& choices) {
    using enum LevelUpItem::SelectedItemType;
    std::vector<LevelUpItem> items;
    // Stickers come before resources, and the cards keep this order: two stickers and one resource
    // fill slots 0, 1 and 2.
    for (const int stickerId : choices.stickerid()) items.push_back({.ItemType = Sticker, .StickerId = stickerId});
    for (const auto& resource : choices.resource())
        items.push_back({.ItemType = Resource, .ResourceId = resource.typeid_(), .ResourceAmount = resource.amount()});
    return items;
}

Task<LevelUpItem> ChooseAsync(LevelUpDialogProperties properties) {
    const std::string guid = Toolbox::Get<IUiTemplateLookupService>()->LevelUpStickerSelectionDialogTemplateRef();
    const Owned<LevelUpDialog> dialog(co_await Toolbox::Get<IUiServiceNew>()->CreateViewAsync<LevelUpDialog>(guid));
    // Not awaited, because only the choice matters here. If showing fails, the dialog fails the
    // choice, and the exception arrives through GetSelectedItemAsync.
    dialog->Show(std::move(properties));
    if (FindPlayer()) Toolbox::Get<IPlayerService>()->StopMovement();
    co_return co_await dialog->GetSelectedItemAsync();
}

Task<LevelDifference> TakeRewardAsync(XpGainHelper helper, LevelUpItem chosen) {
    const auto message = PlayerLevelUpMessage::Create(chosen.StickerId, chosen.ResourceId);
    const auto response = co_await Toolbox::Get<ISendNetworkMessage>()->SendNetworkMessageAsync(message);
    Protobuf::AnswerRecords records;
    // Whatever the answer holds is applied before the check for a lacking level, so a reward
    // already granted still reaches the player. The level is dereferenced only after that check.
    Toolbox::Get<IStickerService>()->AddOwnedStickers(response.newstickerid());
    std::vector<InventoryItemDifference> gains;
    Toolbox::Get<IInventoryService>()->UpdateInventory(response.item(), message->LastSequenceNumber(), gains,
                                                       InventoryItemDifferenceSettings::IgnoreNegatives);
    Toolbox::Get<IRewardPelletService>()->SpawnItemDifferences(gains, SpawnPositionOf(helper));
    const auto* level = records.Find(response.has_playerlevel(), response.playerlevel());
    records.ThrowIfAnyLacked();
    co_return Toolbox::Get<IPlayerService>()->HandleLevel(*level);
}

/// One pass. It answers the new difference when it has taken a level.
Task<std::optional<LevelDifference>> DisplayRecursiveFullXpGainAsync(XpGainHelper helper, LevelDifference difference) {
    // While another pass has the turn, this one shows just the pellet and the bar, at the normal
    // speed, and returns no difference.
    if (isLevelUpUnderWay) difference.IsLevelUpPending = false;
    // Stays empty in a pass without a level-up, which thus never clears the flag of the pass that
    // set it. Otherwise it is held until the reward has been taken.
    std::optional<LevelUpTurn> turn;
    if (difference.IsLevelUpPending) turn.emplace();
    Task<Protobuf::Game::PlayerLevelChoicesResponse> choices;
    // Sent ahead of the animation, so the answer can travel while the pellet and the bar are
    // shown.
    if (difference.IsLevelUpPending)
        choices = Toolbox::Get<ISendNetworkMessage>()->SendNetworkMessageAsync(PlayerLevelChoicesMessage::Create());
    const float seconds = difference.IsLevelUpPending ? kAnimationTimeBeforeLevelUp : XpGainHelper::kAnimationTime;

    Ref<SceneObject> pellet;
    if (difference.XpGain > 0) {
        pellet =
            (co_await Toolbox::Get<IRewardPelletService>()->SpawnXpPelletAsync(difference, SpawnPositionOf(helper)))
                .XpPelletTransform;
        co_await TaskUtils::DelayAsyncSeconds(XpGainHelper::kAnimationTime);
    }
    co_await DisplayXpBar(difference, seconds, pellet);
    co_await TaskUtils::DelayAsyncSeconds(seconds);
    if (!difference.IsLevelUpPending) co_return std::nullopt;

    const std::vector<LevelUpItem> items = ItemsOf(co_await choices);
    if (items.empty()) {
        Log::Error<XpGainHelper>("A level-up is pending, but no reward is offered");
        co_return std::nullopt;
    }
    // The dialog names the level being reached: at current level 4 it shows 5.
    co_return co_await TakeRewardAsync(helper, co_await ChooseAsync({difference.CurrentLevel + 1, items}));
}

Task<> DisplayAllAsync(XpGainHelper helper, std::optional<LevelDifference> difference) {
    while (difference && difference->IsLevelUpPending)
        difference = co_await DisplayRecursiveFullXpGainAsync(helper, *difference);
    // Reached with a value once no level is due. This last display is not awaited, so the caller's
    // task completes before it ends.
    if (difference) helper.DisplayFullXpGainIgnoringErrors(*difference);
}

Task<> LogFailureAsync(AnyTask display) {
    try {
        co_await display;
    } catch (...) {
        Log::Exception<XpGainHelper>();
    }
}

}  // namespace

Task<> XpGainHelper::DisplayFullXpGainAsync(LevelDifference difference) const {
    // The coroutine gets a copy of the helper and can outlast a temporary one, such as that in
    // OnEventLevelUpDisplayer::OnEvent.
    return DisplayAllAsync(*this, difference);
}

void XpGainHelper::DisplayAndForgetFullXpGain(LevelDifference difference) const {
    LogFailureAsync(DisplayFullXpGainAsync(difference));
}

void XpGainHelper::DisplayFullXpGainIgnoringErrors(LevelDifference difference) const {
    LogFailureAsync(DisplayRecursiveFullXpGainAsync(*this, difference));
}

}  // namespace VEK::Pelora
