/*
 * Puts the characters of the active scene at their places in two passes that share one
 * FreeLocations and one set of character ids. The quest pass goes first and uses up locations and
 * ids, and the preference pass works with what is left. Each placement loads the character's
 * asset, then its spot object, and takes an instance from the pool. Placements are awaited one
 * after the other.
 */
#include "world/npcs/NpcLocationInitializer.h"

#include <map>
#include <set>

#include "app/api/IPoolingService.h"
#include "app/api/Toolbox.h"
#include "content/api/ChapterBalancingAsset.h"
#include "content/api/CharacterBalancingAsset.h"
#include "content/api/IAssetsLoader.h"
#include "content/api/IBalancingAssetMappingService.h"
#include "content/api/QuestBalancingAsset.h"
#include "content/api/QuestTaskBalancingAsset.h"
#include "dialogue/api/IQuestService.h"
#include "world/api/ISceneService.h"
#include "world/npcs/MonoNpcAnimationState.h"
#include "world/npcs/MonoNpcLocation.h"
#include "world/npcs/PreferredNpcLocationContainer.h"

namespace VEK::Pelora {

namespace {

using Balancing::CharacterBalancingAsset;
using Balancing::QuestTaskBalancingAsset;

/// The locations of the active scene that nobody stands at yet.
class FreeLocations {
public:
    // Reads the entities that MonoNpcLocation::Convert has given an NpcLocation, so conversion has
    // to come first. If two places share an id, the one visited last is kept.
    FreeLocations() {
        DefaultWorld()->With<>().Each([this](const NpcLocation& location, MonoNpcLocation& place) {
            _parents[location.LocationId] = place.ModelParent();
        });
    }

    /// Empty for one that is taken, or not in this scene.
    Ref<SceneObject> Take(const Ref<ScriptableNpcLocation>& location) {
        // The exchange leaves an empty parent behind, so a second Take of the same location
        // returns nothing. An id that is not in the map gets an empty entry, with the same result.
        return location ? std::exchange(_parents[location->UniqueScriptableLocationId()], nullptr) : nullptr;
    }

private:
    std::map<int, Ref<SceneObject>> _parents;
};

/// By chapter, then by quest.
std::vector<Ref<QuestTaskBalancingAsset>> CurrentTasks() {
    const auto quests = Toolbox::Get<IQuestService>();
    std::vector<Ref<QuestTaskBalancingAsset>> tasks;
    // The order decides conflicts, as the first task that names a character settles what happens
    // to it.
    for (const auto& chapter : quests->GetAllActiveChapters()) {
        for (const auto& quest : quests->GetActiveQuestsInChapter(chapter->Id()))
            tasks.push_back(quests->GetActiveTaskInQuest(quest->Id()));
    }
    return tasks;
}

Task<Ref<CharacterBalancingAsset>> GetCharacterAsync(int characterId) {
    return Toolbox::Get<Balancing::IBalancingAssetMappingService>()->GetAssetOfTypeAsync<CharacterBalancingAsset>(
        characterId);
}

Task<> PlaceAsync(int characterId, Ref<SceneObject> parent, Ref<ScriptableNpcAnimationState> state) {
    if (!parent) co_return;
    const auto character = co_await GetCharacterAsync(characterId);
    if (!character || character->CharacterNpcSpotRef().empty()) co_return;
    const auto source =
        co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<SceneObject>(character->CharacterNpcSpotRef());
    const Ref<SceneObject> instance = Toolbox::Get<IPoolingService>()->GetOrCreateObject(source, parent);
    // An empty state is passed on too, and HasState is true afterwards.
    if (const auto holder = instance->GetComponent<MonoNpcAnimationState>()) holder->SetAnimationState(state);
}

}  // namespace

Task<std::string> NpcLocationInitializer::InitializeAsync() {
    const int sceneId = Toolbox::Get<ISceneService>()->SceneProperties().SceneId;
    FreeLocations locations;
    std::set<int> placedByQuests;
    for (const auto& task : CurrentTasks()) {
        for (const auto& entry : task->CharacterLocations()) {
            // The id is recorded before the hide flag is tested. If the first task hides character
            // 7 and a second one places it, the second insert fails, and the preference pass skips
            // 7 as well, so it stays hidden.
            if (!placedByQuests.insert(entry.CharacterId).second || entry.ShouldHideCharacter) continue;
            co_await PlaceAsync(entry.CharacterId, locations.Take(entry.ScriptableNpcLocation),
                                entry.ScriptableNpcAnimationState);
        }
    }

    const auto preferences =
        co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<PreferredNpcLocationContainer>(
            _preferredNpcLocationGuid);
    // The ids are a view into preferences, which has to stay alive while the loop waits.
    for (const int characterId : preferences->GetCharactersWhoPreferScene(sceneId)) {
        if (placedByQuests.contains(characterId)) continue;
        const auto [location, state] = (co_await GetCharacterAsync(characterId))->GetPreferredLocationInScene(sceneId);
        co_await PlaceAsync(characterId, locations.Take(location), state);
    }
    co_return "";
}

}  // namespace VEK::Pelora
