/*
 * Plows a dormant field. Execute deselects it and starts PlowField, in which the player takes the
 * tool, walks up and plays the clip while the request runs. The new status is not set here but
 * comes from the server's answer, by way of the building service. After success the field is
 * selected again, so that its next action can be offered.
 */
#include "farming/fields/actions/PlowAction.h"

#include "app/api/Log.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Type.h"
#include "farming/api/IBuildingService.h"
#include "farming/api/InteractableCommonActions.h"
#include "farming/fields/FieldMessages.h"
#include "farming/spots/ActionRequests.h"
#include "net/schema/Wire.h"
#include "world/api/InputBlock.h"
#include "world/api/TemporaryToolHolder.h"

namespace VEK::Pelora {

void MonoInteractableSpotPlowFieldAction::Describe(Type<MonoInteractableSpotPlowFieldAction>& type) {
    type.Base<AMonoInteractableFieldSpotAction>()
        .Field("_plowToolRef", &MonoInteractableSpotPlowFieldAction::_plowToolRef)
        .Field("_attachToolToBodyPart", &MonoInteractableSpotPlowFieldAction::_attachToolToBodyPart);
}

auto MonoInteractableSpotPlowFieldAction::GetExecutionState(const SelectedField& field) -> ActionExecutionState {
    using enum ActionExecutionState;
    return field.spot.Status == FieldStatusType::Dormant ? Executable : NotExecutableInvisible;
}

void MonoInteractableSpotPlowFieldAction::Execute() {
    const SelectedField field = GetSelectedFieldSpot(FindSelectionMode::RemoveSelected);
    // The status is tested again because it may have changed since the state query. An unselected
    // field comes back all zero and fails this test too.
    if (field.spot.Status == FieldStatusType::Dormant) PlowField(field);
}

Task<> MonoInteractableSpotPlowFieldAction::PlowField(SelectedField field) {
    // The tool holder and the input block last until the coroutine ends, whether it succeeds or
    // fails. Locals are destroyed in reverse order, so the block goes first.
    const auto tool = MakeOwned<TemporaryToolHolder>();
    const InputBlock block{typeid(MonoInteractableSpotPlowFieldAction)};
    try {
        co_await TakeToolAsync(*tool, _plowToolRef, _attachToolToBodyPart);
        co_await InteractableCommonActions().WaitUntilDestinationReachedAsync();
        const Ref<AnimationClip> clip = _fieldSpot->PlowAnimationClip();
        const Task<> work = WorkAsync(clip, _fieldSpot->PlowAudio());
        co_await WhenAll(work, NetworkAndUpdateSync(field.spot, clip->Length()));
        // Reached only when both the clip and the request succeeded; after a failure the field is
        // not selected again.
        Reselect(field.entity);
    } catch (...) {
        Log::Exception<MonoInteractableSpotPlowFieldAction>(std::current_exception(), this);
    }
}

Task<> MonoInteractableSpotPlowFieldAction::NetworkAndUpdateSync(FarmFieldSpot selectedFieldSpot,
                                                                 float animationClipLength) {
    const auto response =
        co_await SendDuringClipAsync(PlowFieldSpotMessage::Create(selectedFieldSpot.Id), animationClipLength);
    const auto update = BuildingUpdateInfo::Of(Required(response.has_fieldspot(), response.fieldspot()));
    co_await Toolbox::Get<IBuildingService>()->UpdateBuildingsAsync(update);
}

}  // namespace VEK::Pelora
