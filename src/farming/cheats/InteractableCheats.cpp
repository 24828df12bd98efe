/*
 * Registers console commands that label spots with their ids, jump to another scene and tune
 * gesture timing. Teleport finds the scene by name, requests the xp or sticker that it demands,
 * tries to show the loading screen and then creates the switch request. The labels and gesture
 * times change on the client alone, while missing requirements are requested from the server.
 */
#include "farming/cheats/InteractableCheats.h"
#include "app/api/Log.h"
#include "content/api/IAssetsLoader.h"
#include "content/api/IBalancingAssetMappingService.h"
#include "content/api/RecordNames.h"
#include "content/api/SceneBalancingAsset.h"
#include "engine/console/Console.h"
#include "engine/core/Global.h"
#include "engine/entities/EntityWorld.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "farming/api/IStickerService.h"
#include "farming/api/MonoInteractableSpot.h"
#include "farming/cheats/CheatMessages.h"
#include "net/api/ConsoleRequests.h"
#include "world/api/AddPlayerXpCheatMessage.h"
#include "world/api/EntityTags.h"
#include "world/api/ILoadingScreenService.h"
#include "world/api/InputReadingSystem.h"

namespace VEK::Pelora {

namespace {

// Given to new labels and searched for on the next call, so both uses must share it.
constexpr const char* kIdLabelName = "SpotIdLabel";

// Covers only the level and the sticker, each only when the record specifies it. The requests go
// out without waiting for their answers.
void AskForWhatIsMissing(const requirementsType& requirements) {
    if (requirements.playerLevelSpecified) {
        const auto level =
            Toolbox::Get<IBalancingService>()->GetBalancingDataWithId<playerLevelType>(requirements.playerLevel);
        // Only the shortfall is requested: with 500 required and 320 held, 180 is sent for; with
        // 500 or more held, nothing.
        const std::int64_t missingXp = level->requiredXp - Toolbox::Get<IPlayerService>()->Xp();
        if (missingXp > 0) SendFromConsoleAsync(AddPlayerXpCheatMessage::Create(missingXp));
    }
    if (requirements.stickerIdSpecified && !Toolbox::Get<IStickerService>()->HasSticker(requirements.stickerId)) {
        // The braces make a list of one id, not a list of that length.
        SendFromConsoleAsync(AddStickersCheatMessage::Create({requirements.stickerId}));
    }
}

}  // namespace

InteractableCheats::InteractableCheats(std::string debugTextAssetRef)
    : _debugTextAssetRef(std::move(debugTextAssetRef)) {
    Console& console = Global<Console>();
    console.Register("DisplayInteractableSpotIds", this, &InteractableCheats::DisplayInteractableSpotIds);
    console.Register("Teleport", this, &InteractableCheats::Teleport).CompleteWith(&AutoCompleteSceneTypes);
    console.Register("SetTimeToWaitUntilRevertZoom", this, &InteractableCheats::SetTimeToWaitUntilRevertZoom);
    console.Register("SetTimeToDetectGestures", this, &InteractableCheats::SetTimeToDetectGestures);
    console.Register("PrintTimeToWaitUntilRevertZoom", this, &InteractableCheats::PrintNothing);
    console.Register("PrintTimeToDetectGestures", this, &InteractableCheats::PrintNothing);
}

std::vector<std::string> InteractableCheats::AutoCompleteSceneTypes() {
    return AllRecordNames<sceneType>();
}

Task<> InteractableCheats::DisplayInteractableSpotIds(bool show) {
    const auto labelTemplate =
        co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<SceneObject>(_debugTextAssetRef);
    for (const auto& spot : Scenes::Get().FindComponents<MonoInteractableSpot>()) {
        // Found by name, since a spot may have labels of its own, such as a field's plate.
        const Ref<SceneObject> shown = spot->GetSceneObject()->Find(kIdLabelName);
        // Only two of the four cases act: a label is destroyed when hiding, and a missing one is
        // made when showing. Repeating a command therefore adds no second label.
        if (shown && !show) shown->Destroy();
        if (shown || !show) continue;
        const Ref<SceneObject> label = labelTemplate->Instantiate(spot->GetSceneObject());
        label->SetName(kIdLabelName);
        label->GetComponentInChildren<Label>()->SetText(std::to_string(spot->SpotId()));
    }
}

Task<> InteractableCheats::Teleport(std::string sceneName) {
    const auto scene = FindRecordNamed<sceneType>(sceneName);
    // An unknown name ends the command before anything is sent.
    if (!scene) co_return;
    AskForWhatIsMissing(scene->requirements);
    // The loading screen is optional: if its asset or view fails, the error is logged and the
    // switch below still happens.
    try {
        const auto asset =
            co_await Toolbox::Get<IBalancingAssetMappingService>()->GetAssetOfTypeAsync<SceneBalancingAsset>(scene->id);
        co_await Toolbox::Get<ILoadingScreenService>()->ShowAsync(asset->TransitionLoadingViewTemplateGuid());
    } catch (...) {
        Log::Exception<InteractableCheats>();
    }
    DefaultWorld()->Create(SceneSwitchRequest{.SceneId = scene->id});
}

// Writes straight to the input system of the default world, with no range check on the seconds.
void InteractableCheats::SetTimeToWaitUntilRevertZoom(float seconds) {
    DefaultWorld()->System<InputReadingSystem>()->TimeToWaitUntilRevertZoom = seconds;
}

void InteractableCheats::SetTimeToDetectGestures(float seconds) {
    DefaultWorld()->System<InputReadingSystem>()->TimeToDetectGestures = seconds;
}

}  // namespace VEK::Pelora
