/*
 * Lets the player leave through the selected exit, or shows a floating text if the way is closed.
 * GetExecutionState only reports whether that is possible, while ExecuteAsync reads the selection
 * again, clears it and decides for itself. Travelling puts up the loading screen first and then
 * creates an entity with a SceneSwitchRequest; the switch itself does not happen here. Selection
 * is shared state, held as the Selected tag on entities.
 */
#include "world/scenes/exits/MonoInteractableSpotSceneSwitchAction.h"

#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "content/api/IBalancingAssetMappingService.h"
#include "farming/api/IStickerService.h"
#include "presentation/api/IFloatingTextService.h"
#include "presentation/api/ILocalizationService.h"
#include "world/api/EntityTags.h"
#include "world/api/ILoadingScreenService.h"
#include "world/api/InputBlock.h"

namespace VEK::Pelora {

namespace {

EntityQuery SelectedExits() {
    return DefaultWorld()->With<SceneExitSpot, Selected>();
}

bool HasStickerFor(const SceneExitSpot& spot) {
    return Toolbox::Get<IStickerService>()->HasSticker(spot.RequiredStickerId);
}

}  // namespace

void MonoInteractableSpotSceneSwitchAction::Describe(Type<MonoInteractableSpotSceneSwitchAction>& type) {
    type.Base<AMonoInteractableSpotAction>()
        .Field("_cannotTravelLocaKey", &MonoInteractableSpotSceneSwitchAction::_cannotTravelLocaKey)
        .Field("_floatingTextOffset", &MonoInteractableSpotSceneSwitchAction::_floatingTextOffset);
}

AMonoInteractableSpotAction::ActionExecutionState MonoInteractableSpotSceneSwitchAction::GetExecutionState() {
    const SceneExitSpot spot = GetSelectedExitSpot();
    // Must come before the sticker test: the null spot has sticker id 0, not -1, and would be
    // looked up like a real sticker.
    if (spot == SceneExitSpot::Null()) return ActionExecutionState::NotExecutableInvisible;
    return spot.RequiredStickerId < 0 || HasStickerFor(spot) ? ActionExecutionState::Executable
                                                             : ActionExecutionState::NotExecutableButVisible;
}

// With several exits selected the first one counts, and with none the null spot is returned.
SceneExitSpot MonoInteractableSpotSceneSwitchAction::GetSelectedExitSpot() {
    const std::vector<SceneExitSpot> spots = SelectedExits().Records<SceneExitSpot>();
    return spots.empty() ? SceneExitSpot::Null() : spots.front();
}

void MonoInteractableSpotSceneSwitchAction::UnselectSpot() {
    // Touches exits only; other entities keep their Selected tag.
    SelectedExits().RemoveFromAll<Selected>();
}

void MonoInteractableSpotSceneSwitchAction::CreateRequestToSwitchScene(const SceneExitSpot& spot) {
    DefaultWorld()->Create(SceneSwitchRequest{spot.DestinationSceneId, spot.DestinationUniqueEntryId});
}

Task<> MonoInteractableSpotSceneSwitchAction::ExecuteAsync() {
    try {
        const SceneExitSpot spot = GetSelectedExitSpot();
        // The spot was copied before this, because afterwards GetSelectedExitSpot finds nothing.
        UnselectSpot();
        // Sticker id -1 opens the exit without asking, while id 12 needs the sticker service to
        // have 12. If nothing is selected any more, the closed text is shown.
        const bool isOpen = spot != SceneExitSpot::Null() &&
                            (spot.RequiredStickerId == SceneExitSpot::kNoSticker || HasStickerFor(spot));
        co_await (isOpen ? TravelAsync(spot) : ShowCannotTravelAsync());
    } catch (...) {
        // Execute does not await this task, so a failure has to be reported here.
        Log::Exception<MonoInteractableSpotSceneSwitchAction>(std::current_exception(), this);
    }
}

Task<> MonoInteractableSpotSceneSwitchAction::ShowCannotTravelAsync() {
    const auto key =
        co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<LocalizationKey>(_cannotTravelLocaKey);
    // With the default offset of (0, 5, 0), an action at (2, 0, 3) shows its text at (2, 5, 3).
    Toolbox::Get<IFloatingTextService>()->ShowInWorld(Toolbox::Get<ILocalizationService>()->Text(key),
                                                      Position() + _floatingTextOffset);
}

// Takes the spot by value so that the coroutine has its own copy across the awaits.
Task<> MonoInteractableSpotSceneSwitchAction::TravelAsync(SceneExitSpot spot) {
    // Lives until the coroutine ends, whether by return or by exception.
    const InputBlock block{this};
    const auto scene = co_await Toolbox::Get<Balancing::IBalancingAssetMappingService>()
                           ->GetAssetOfTypeAsync<Balancing::SceneBalancingAsset>(spot.DestinationSceneId);
    const auto loadingScreen = Toolbox::Get<ILoadingScreenService>();
    const Task<> showing = loadingScreen->ShowAsync(scene->TransitionLoadingViewTemplateGuid());
    // Waits for the end without raising a failure yet, which leaves room to hide the screen first;
    // a catch block could not contain a co_await.
    co_await WhenEnded(showing);
    // No scene is coming that would hide it.
    if (!showing.Succeeded()) co_await loadingScreen->HideAsync();
    // Raises the failure of ShowAsync, if there was one, so no request is created and ExecuteAsync
    // logs it.
    co_await showing;
    CreateRequestToSwitchScene(spot);
}

}  // namespace VEK::Pelora
