/*
 * Provides console commands that set or finish the growth of fields, show their ids and unlock the
 * fields of a building. Changes to fields are requested from the server, while the id labels exist
 * only in the client's scene. When finishing finds no growing field, the reason is worked out from
 * the field records and the fields in the current world.
 */
#include "farming/fields/FarmFieldCheats.h"

#include "app/api/Log.h"
#include "content/api/BalancingRecords.h"
#include "content/api/IAssetsLoader.h"
#include "content/api/IBalancingService.h"
#include "engine/console/Console.h"
#include "engine/core/Global.h"
#include "engine/entities/EntityWorld.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "farming/fields/FieldMessages.h"
#include "farming/fields/FieldRecords.h"
#include "farming/fields/MonoFarmFieldSpot.h"
#include "net/api/ConsoleRequests.h"

namespace VEK::Pelora {
namespace {

/// Found by name, since a field has labels of its own, such as those of its open menu.
constexpr const char* kIdLabelName = "FarmSpotIdLabel";

/// As the fields of the current scene show it: the client knows the fields of no other scene.
std::string WhyNoFieldGrows(bool isAnyInTheGame) {
    bool isAnyOpen = false;
    bool isAnyThere = false;
    DefaultWorld()->With<>().Each([&](const FarmFieldSpot& field) {
        isAnyThere = true;
        isAnyOpen = isAnyOpen || field.Status != FieldStatusType::Blocked;
    });
    // The order matters. Without fields in the scene isAnyOpen is false as well, so testing it
    // before isAnyThere would blame the farm. The last line is reached only when at least one
    // field is open.
    if (!isAnyInTheGame) return "No field is growing: the game has no fields";
    if (!isAnyThere) return "No field is growing: enter the scene of the fields to see why";
    if (!isAnyOpen) return "No field is growing: the fields open once their farm is repaired";
    return "No field is growing: a field grows once it is sown and watered";
}

}  // namespace

FarmFieldCheats::FarmFieldCheats(std::string debugTextAssetRef) : _debugTextAssetRef(std::move(debugTextAssetRef)) {
    Console& console = Global<Console>();
    console.Register("SetFieldTime", this, &FarmFieldCheats::SetFieldTime, "Seconds left to grow, field id");
    console.Register("FinishAllFields", this, &FarmFieldCheats::FinishAllFields, "Ripens every growing field");
    console.Register("DisplayFarmSpotIds", this, &FarmFieldCheats::DisplayFarmSpotIds,
                     "Shows or hides the fields' ids");
    console.Register("UnlockFieldSpot", this, &FarmFieldCheats::UnlockFieldSpot, "Unlocks the fields of a building");
}

// The time comes first and the field id second, as in the help text.
void FarmFieldCheats::SetFieldTime(int timeRemaining, int balancingFieldId) {
    SendFromConsoleAsync(UpdateFieldSpotGrowthTimeCheatMessage::Create(timeRemaining, {balancingFieldId}));
}

Task<> FarmFieldCheats::FinishAllFields() {
    std::vector<int> ids;
    for (const auto& field : Toolbox::Get<IBalancingService>()->GetBalancingDataOfType<fieldSpotType>())
        ids.push_back(field->id);
    // Requests zero seconds left for every field record, whether or not that field is growing.
    const auto answer = co_await SendFromConsoleAsync(UpdateFieldSpotGrowthTimeCheatMessage::Create(0, ids));
    // Without an answer nothing is explained; an answer with an empty list is taken to mean that
    // no field was growing.
    if (answer && answer->fieldspot().empty()) Global<Console>().Print(WhyNoFieldGrows(!ids.empty()));
}

Task<> FarmFieldCheats::DisplayFarmSpotIds(bool show) {
    try {
        // Loaded once and kept. If the load throws, the template stays null and the next call
        // tries again.
        if (!_debugTextTemplate)
            _debugTextTemplate =
                co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<SceneObject>(_debugTextAssetRef);
        for (const auto& field : Scenes::Get().FindComponents<MonoFarmFieldSpot>()) {
            const Ref<SceneObject> shown = field->GetSceneObject()->Find(kIdLabelName);
            // Hiding destroys an existing label and showing makes a missing one; otherwise the
            // field is left alone, so showing twice adds no second label.
            if (shown && !show) shown->Destroy();
            if (shown || !show) continue;
            const Ref<SceneObject> label = _debugTextTemplate->Instantiate(field->GetSceneObject());
            label->SetName(kIdLabelName);
            label->GetComponentInChildren<Label>()->SetText(std::to_string(field->BalancingFieldSpotId()));
        }
    } catch (...) {
        Log::Exception<FarmFieldCheats>();
    }
}

// Takes a building id and not a field id, unlike SetFieldTime.
void FarmFieldCheats::UnlockFieldSpot(int buildingId) {
    SendFromConsoleAsync(UnlockFieldSpotMessage::Create(buildingId),
                         ". It unlocks only the fields of a building that the player owns");
}

}  // namespace VEK::Pelora
