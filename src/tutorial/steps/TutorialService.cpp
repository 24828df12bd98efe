/*
 * Places the object of the active tutorial quest in the scene and clears it away on a scene
 * switch. Quest updates and the scene's start-up step both end in SpawnTutorialWhenPossibleAsync,
 * which does nothing while a step is running. Loading takes time, so each load holds a ticket, and
 * a scene switch makes that ticket invalid. Initialize must run before any attempt to spawn,
 * because the search walks the quest container.
 */
#include "tutorial/steps/TutorialService.h"

#include "app/api/ISaveService.h"
#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "content/api/QuestBalancingAsset.h"
#include "dialogue/api/AnyQuestUpdatedEvent.h"
#include "dialogue/api/IQuestService.h"
#include "engine/core/ScopeExit.h"
#include "telemetry/api/ClientFunnelTracker.h"
#include "tutorial/steps/TutorialQuestContainer.h"
#include "world/api/ISceneService.h"
#include "world/api/SceneSwitchEvents.h"

namespace VEK::Pelora {
namespace {

/// A developer's choice in the server selection.
bool IsTutorialSkipped() {
    return Toolbox::Get<ISaveService>()->GetInt(Toolbox::Get<ISaveKeyService>()->KeyForSkipTutorial()) != 0;
}

}  // namespace

void TutorialService::Initialize(Ref<TutorialQuestContainer> questContainer) {
    // Set before the listeners are added, since a quest update reads it.
    _questContainer = std::move(questContainer);
    const auto events = Toolbox::Get<IEventsDispatcher>();
    events->AddListener<AnyQuestUpdatedEvent>({this, &TutorialService::OnAnyQuestUpdatedEvent});
    events->AddListener<WillSwitchToSceneEvent>({this, &TutorialService::OnSceneSwitch});
}

Task<> TutorialService::SpawnTutorialWhenPossibleAsync() {
    if (IsRunning() || IsTutorialSkipped()) co_return;
    const int sceneId = Toolbox::Get<ISceneService>()->SceneProperties().SceneId;
    if (const auto quest = TryGetQuestToSpawn(sceneId)) co_await SpawnQuestAsync(quest, sceneId);
}

Ref<Balancing::QuestBalancingAsset> TutorialService::TryGetQuestToSpawn(int sceneId) const {
    for (const int questId : _questContainer->TutorialQuestIds()) {
        const QuestInfo quest = Toolbox::Get<IQuestService>()->GetQuestInfo(questId);
        // An active quest without an object for this scene is passed over, so a later one in the
        // list can still get its step.
        if (quest.IsActive && quest.BalancingAsset && quest.BalancingAsset->HasObjectWhenQuestBecomesActive(sceneId)) {
            return quest.BalancingAsset;
        }
    }
    return nullptr;
}

Task<> TutorialService::SpawnQuestAsync(Ref<Balancing::QuestBalancingAsset> questBalancingAsset, int sceneId) {
    // Set before the first wait, so that a quest update during loading finds a step running and
    // does not start a second one.
    _isSpawning = true;
    const RunTicket load = _loads.Begin();
    const ScopeExit done([&] {
        // Also runs when loading throws, which would otherwise block later steps. After a scene
        // switch a newer load may own the flag, so an outdated one must leave it alone.
        if (_loads.IsCurrent(load)) _isSpawning = false;
    });
    const auto step =
        co_await questBalancingAsset->GetObjectWhenQuestBecomesActive(sceneId, Toolbox::Get<IAssetsLoader>());
    // The scene changed while the object was loading, so it is not placed.
    if (!_loads.IsCurrent(load)) co_return;

    _instance = step->Instantiate(Vector3(), step->Rotation());
    // Later steps of the same tutorial do not count as another start.
    if (!std::exchange(_hasAlreadyTrackedTutorialStart, true)) ClientFunnelTracker::TrackStart("TUTORIAL");
}

// Failures are logged here, whereas the scene's start-up step lets them pass on to its own caller.
Task<> TutorialService::OnAnyQuestUpdatedEvent() {
    try {
        co_await SpawnTutorialWhenPossibleAsync();
    } catch (...) {
        Log::Exception<TutorialService>(std::current_exception(), this);
    }
}

void TutorialService::OnSceneSwitch() {
    // A step that is still loading belongs to the scene that is being left.
    _loads.Invalidate();
    // The outdated load no longer clears this flag itself, and the next scene could not place a
    // step while it is set.
    _isSpawning = false;
    if (const auto step = std::exchange(_instance, nullptr)) step->Destroy();
}

void MonoTutorialServiceInitializer::Describe(Type<MonoTutorialServiceInitializer>& type) {
    type.Base<FunnelStep>().Field("_tutorialQuestRef", &MonoTutorialServiceInitializer::_tutorialQuestRef);
}

Task<std::string> MonoTutorialServiceInitializer::InitializeAsync() {
    // The service starts to listen only once the quest list is loaded.
    const auto quests =
        co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<TutorialQuestContainer>(_tutorialQuestRef);
    Toolbox::Get<ITutorialService>()->Initialize(quests);
    co_return "";
}

Task<std::string> MonoTutorialOnSceneInitializer::InitializeAsync() {
    co_await Toolbox::Get<ITutorialService>()->SpawnTutorialWhenPossibleAsync();
    co_return "";
}

}  // namespace VEK::Pelora
