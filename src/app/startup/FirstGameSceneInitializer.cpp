/*
 * Chooses the scene in which play begins and switches to it behind a loading screen. Initialize
 * starts this work without waiting for it, so the start-up walk goes on meanwhile and the task has
 * to report its own failures. The choice rests on the saved position, its age and the requirements
 * of the scene.
 */
#include "app/startup/FirstGameSceneInitializer.h"

#include "app/api/IApplicationLifecycleService.h"
#include "app/api/IErrorService.h"
#include "app/api/Toolbox.h"
#include "content/api/IBalancingAssetMappingService.h"
#include "content/api/IBalancingService.h"
#include "engine/core/Log.h"
#include "farming/api/IRequirementService.h"
#include "presentation/api/DateTimeHelper.h"
#include "telemetry/api/ClientFunnelTracker.h"
#include "world/api/ICharacterPositionSyncService.h"
#include "world/api/ILoadingScreenService.h"
#include "world/api/ISceneSwitchService.h"
#include "world/api/SceneEntry.h"

namespace VEK::Pelora {

namespace {

bool MayEnter(int sceneId) {
    const auto scene = Toolbox::Get<Balancing::IBalancingService>()->GetBalancingDataWithId<sceneType>(sceneId);
    return Toolbox::Get<IRequirementService>()->AreRequirementsMet({.RequirementsType = scene->requirements});
}

}  // namespace

void FirstGameSceneInitializer::Describe(Type<FirstGameSceneInitializer>& type) {
    type.Field("_sceneEntrySpot", &FirstGameSceneInitializer::_sceneEntrySpot);
}

std::string FirstGameSceneInitializer::Initialize() {
    LoadGameSceneAfterInitializerIsDone();
    return "";
}

std::optional<CharacterSavedPosition> FirstGameSceneInitializer::GetSavedCharacterPosition() {
    const std::int64_t now = DateTimeHelper::ToUnixTime(DateTime::LocalNow());
    const std::int64_t keptFor = Toolbox::Get<Balancing::IBalancingService>()->Constants()->timeToKeepPlayerPosition;
    // The position expires exactly when the kept time has passed: with 600 kept and an exit at
    // 1000, it is still used at 1599 and dropped at 1600.
    if (now - keptFor >= Toolbox::Get<IApplicationLifecycleService>()->ExitForegroundTimestamp()) return std::nullopt;
    return Toolbox::Get<ICharacterPositionSyncService>()->GetSavedCharacterPosition();
}

Task<> FirstGameSceneInitializer::LoadGameSceneAfterInitializerIsDone() {
    try {
        // Stands inside the try because ChooseScene throws when no scene may be entered.
        const SceneProperties properties = ChooseScene();
        const auto scene = co_await Toolbox::Get<Balancing::IBalancingAssetMappingService>()
                               ->GetAssetOfTypeAsync<Balancing::SceneBalancingAsset>(properties.SceneId);
        co_await Toolbox::Get<ILoadingScreenService>()->ShowAsync(scene->TransitionLoadingViewTemplateGuid());
        // Gives the loading screen a frame to appear before the scenes behind it are unloaded.
        co_await EndOfFrame();

        const auto switcher = Toolbox::Get<ISceneSwitchService>();
        const std::string step = "Init_LoadScene_" + std::to_string(properties.SceneId);
        ClientFunnelTracker::TrackStart(step);
        co_await switcher->UnloadAllNotTrackedScenes();
        co_await switcher->SwitchSceneAsync(properties);
        // Reached only after a successful switch, so a failed load leaves the step started but not
        // ended in the funnel.
        ClientFunnelTracker::TrackEnd(step);
        ClientFunnelTracker::Track("GAME_JOINED", ClientFunnelEventNamePostfix::None);
        LogInfo("Joined the game");
    } catch (...) {
        // Nothing awaits this task, so an exception that left it would not reach the handler of
        // the start-up walk.
        Toolbox::Get<IErrorService>()->OnFatalError<FirstGameSceneInitializer>(std::current_exception(), this);
    }
}

SceneProperties FirstGameSceneInitializer::ChooseScene() const {
    const int entryId = _sceneEntrySpot->GeneratedEntryId();
    // A saved scene must still meet its requirements; otherwise the default scene is tried. The
    // default entry id is passed along even with a saved position.
    if (const auto saved = GetSavedCharacterPosition(); saved && MayEnter(saved->SceneId)) {
        return {.SceneId = saved->SceneId, .SceneEntrySpotId = entryId, .CharacterPosition = saved};
    }
    if (MayEnter(_sceneEntrySpot->SceneId()))
        return {.SceneId = _sceneEntrySpot->SceneId(), .SceneEntrySpotId = entryId};
    throw std::runtime_error(
        "You didn't allowed to enter main farm scene. Your player data is corrupted, please contract our support.");
}

}  // namespace VEK::Pelora
