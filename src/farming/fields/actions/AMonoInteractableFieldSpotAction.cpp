/*
 * Gives the field actions their shared steps: finding the selected field and its plant, taking a
 * tool, playing the work clip and showing texts over the field. The state query here goes through
 * GetSelectedFieldSpot, as do the subclasses when they execute; the query leaves the selection
 * alone, while an action may remove it. Field and plant are returned as copies, so they stay
 * readable after an await, though the world may have moved on by then.
 */
#include "farming/fields/actions/AMonoInteractableFieldSpotAction.h"

#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "content/api/IBalancingAssetMappingService.h"
#include "content/api/ResourceBalancingAsset.h"
#include "engine/core/Type.h"
#include "engine/entities/EntityWorld.h"
#include "farming/api/InteractableCommonActions.h"
#include "farming/api/Timed.h"
#include "presentation/api/IFloatingTextService.h"
#include "presentation/api/ILocalizationService.h"
#include "world/api/EntityTags.h"
#include "world/api/TemporaryToolHolder.h"

namespace VEK::Pelora {

void AMonoInteractableFieldSpotAction::Describe(Type<AMonoInteractableFieldSpotAction>& type) {
    type.Base<AMonoInteractableSpotAction>()
        .Field("_fieldSpot", &AMonoInteractableFieldSpotAction::_fieldSpot)
        .Field("_floatingTextOffset", &AMonoInteractableFieldSpotAction::_floatingTextOffset);
}

auto AMonoInteractableFieldSpotAction::GetExecutionState() -> ActionExecutionState {
    // Asking for the state must not deselect the field, hence DoNotChange. The judgement itself is
    // left to the subclass overload.
    return GetExecutionState(GetSelectedFieldSpot(FindSelectionMode::DoNotChange));
}

auto AMonoInteractableFieldSpotAction::GetSelectedFieldSpot(FindSelectionMode mode) const -> SelectedField {
    EntityWorld& world = *DefaultWorld();
    for (const Entity entity : world.With<FarmFieldSpot, Selected>().Entities()) {
        const FarmFieldSpot spot = world.Get<FarmFieldSpot>(entity);
        // The selected field may belong to another action. With an action for field 7, a selected
        // field 3 is skipped, and if 7 is not selected the empty result below is returned.
        if (spot.Id != _fieldSpot->BalancingFieldSpotId()) continue;
        // The component was copied above and the loop is left right after this, so the iteration
        // does not go on once the selection may have changed.
        TryRemoveSelection(entity, world, mode);
        return {spot, world.Has<Timed>(entity), entity};
    }
    return {};
}

std::optional<FarmFieldPlant> AMonoInteractableFieldSpotAction::FindPlantInSpot(
    const FarmFieldSpot& selectedFieldSpot) {
    EntityWorld& world = *DefaultWorld();
    const auto* plant = world.Find<FarmFieldPlant>(FindPlantOnField(world, selectedFieldSpot.Id));
    // The plant is copied out, so no pointer into the world's storage leaves this method.
    return plant ? std::optional(*plant) : std::nullopt;
}

void AMonoInteractableFieldSpotAction::Reselect(Entity field) {
    DefaultWorld()->AtStartOfNextFrame().Add<Selected>(field);
}

Task<> AMonoInteractableFieldSpotAction::TakeToolAsync(TemporaryToolHolder& holder, const std::string& toolRef,
                                                       CharacterEquippedTool::BodyAnchor anchor) {
    const auto hands = InteractableCommonActions().GetPlayerEquippedTool();
    // A finished task stands in when there are no hands, so callers can await the result without a
    // case of their own.
    return hands ? holder.SetToolAsync(toolRef, anchor, hands) : CompletedTask();
}

Task<> AMonoInteractableFieldSpotAction::WorkAsync(const Ref<AnimationClip>& clip,
                                                   const std::vector<AnimationEventAudio>& sounds) const {
    return InteractableCommonActions().PlayAnimations(clip, GetSceneObject(), _rotateToTargetSpeed, sounds);
}

// Failures end here in the log, so a text that cannot be shown does not break off the action that
// asked for it.
void AMonoInteractableFieldSpotAction::DisplayError(const Ref<LocalizationKey>& localizationKey) const {
    try {
        ShowOverField(Toolbox::Get<ILocalizationService>()->Text(localizationKey));
    } catch (...) {
        Log::Exception<AMonoInteractableFieldSpotAction>(std::current_exception(), this);
    }
}

// The key is taken by value because the coroutine may still run when the caller's own reference is
// gone.
Task<> AMonoInteractableFieldSpotAction::DisplayResourceError(Ref<LocalizationKey> localizationKey, int resourceId,
                                                              std::int64_t amount) {
    try {
        const auto resource =
            co_await Toolbox::Get<IBalancingAssetMappingService>()->GetAssetOfTypeAsync<ResourceBalancingAsset>(
                resourceId);
        const auto nameKey = co_await resource->GetNameLocaKeyAsync(Toolbox::Get<IAssetsLoader>());
        const auto texts = Toolbox::Get<ILocalizationService>();
        ShowOverField(texts->Text(
            localizationKey, FormatArguments{texts->Number(static_cast<double>(amount), 0), texts->Text(nameKey)}));
    } catch (...) {
        Log::Exception<AMonoInteractableFieldSpotAction>(std::current_exception(), this);
    }
}

void AMonoInteractableFieldSpotAction::ShowOverField(std::string text) const {
    Toolbox::Get<IFloatingTextService>()->ShowInWorld(std::move(text), Position() + _floatingTextOffset);
}

}  // namespace VEK::Pelora
