/*
 * Collects item and level differences and shows them together later, instead of one by one as they
 * come in. The Add methods merge each difference into the held state, and
 * ForceDisplayDifferencesNow takes that state out and shows the gains at the player's position. It
 * runs on a direct call or on one of the configured game events, for which the initializer must
 * first have called Initialize on the service.
 */
#include <algorithm>
#include "app/api/IEventsDispatcher.h"
#include "app/api/Initializers.h"
#include "app/api/ScriptableGameEvent.h"
#include "app/api/Toolbox.h"
#include "dialogue/api/IDuringConversationChangesService.h"
#include "dialogue/conversations/ConversationTypes.h"
#include "farming/api/IRewardPelletService.h"
#include "world/api/ISceneService.h"
#include "world/api/XpGainHelper.h"

namespace VEK::Pelora {
namespace {

class DuringConversationChangesService : public DataAsset,
                                         public IDuringConversationChangesService,
                                         public ISyncInitializer {
public:
    static void Describe(Type<DuringConversationChangesService>& type) {
        type.Field("_gameEventToDisplayDifferences", &DuringConversationChangesService::_gameEventToDisplayDifferences);
    }

    std::string Description() const override { return "DuringConversationChangesService"; }
    bool enabled() const override { return true; }

    // An empty string stands for success here, as the initializer below returns a message when it
    // finds no service.
    std::string Initialize() override {
        for (const Ref<ScriptableGameEvent>& event : _gameEventToDisplayDifferences) {
            Toolbox::Get<IEventsDispatcher>()->AddTypedListener(
                event->GameEventType(), {this, &DuringConversationChangesService::ForceDisplayDifferencesNow});
        }
        return "";
    }

    /// Differences of one item add up, so that buying a thing and selling it again shows no change of it. Only what
    /// came out ahead is shown: what was spent or handed over is no reward.
    void AddInventoryDifferences(const std::vector<InventoryItemDifference>& differences) override {
        for (const InventoryItemDifference& difference : differences) {
            const auto held =
                std::ranges::find(_inventoryItemDifferences, difference.ItemId, &InventoryItemDifference::ItemId);
            // An entry stays in the list even when its sum falls to zero or below, so that later
            // differences still count against it. With +3, then -3, then +2 for one item, the
            // entry holds 3, 0 and then 2.
            if (held == _inventoryItemDifferences.end())
                _inventoryItemDifferences.push_back(difference);
            else
                held->Difference += difference.Difference;
        }
    }

    void AddLevelDifference(const LevelDifference& levelDifference) override {
        _levelDifference = _levelDifference.Merge(levelDifference);
    }

    // Sticker differences are accepted to satisfy the interface, but nothing is held or shown for
    // them.
    void AddStickerDifferences(const std::vector<int>&) override {}

    void ForceDisplayDifferencesNow() override {
        // Both held values are taken out before anything is shown. A second call therefore shows
        // nothing twice, and differences added while the display runs go into a new list.
        auto items = std::exchange(_inventoryItemDifferences, {});
        // Sums of 5, 0 and -2 leave only the 5.
        std::erase_if(items, [](const InventoryItemDifference& item) { return item.Difference <= 0; });
        const LevelDifference level = std::exchange(_levelDifference, {});
        const Ref<SceneObject> player = Toolbox::Get<ISceneService>()->FindPlayerCharacterTransform();
        // Without a player there is no position to show things at. The differences have already
        // been taken out, so they are dropped and not kept for the next call.
        if (!player) return;
        if (!items.empty()) Toolbox::Get<IRewardPelletService>()->SpawnItemDifferences(items, player->Position());
        if (level.XpGain > 0) XpGainHelper().DisplayAndForgetFullXpGain(level);
    }

private:
    std::vector<Ref<ScriptableGameEvent>> _gameEventToDisplayDifferences;
    std::vector<InventoryItemDifference> _inventoryItemDifferences;
    LevelDifference _levelDifference;
};

class DuringConversationChangesServiceInitializer : public SyncInitializer {
public:
    std::string Description() const override { return "IDuringConversationChangesService"; }

    std::string Initialize() override {
        // The service is looked up by its public interface, which has no Initialize of its own in
        // use here, so it is cast to the initializer interface. If the cast gives nothing, the
        // message is returned instead of the empty string.
        const auto service = Toolbox::Get<IDuringConversationChangesService>().As<ISyncInitializer>();
        return service ? service->Initialize() : "No DuringConversationChangesServiceInitializer found";
    }
};

}  // namespace

void RegisterHeldRewardTypes(TypeRegistry& types) {
    types.Add<DuringConversationChangesService, DuringConversationChangesServiceInitializer>();
}

}  // namespace VEK::Pelora
