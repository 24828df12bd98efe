/*
 * Implements graph actions that move the player, select a spot or switch input. Moving and
 * selecting write the same records as a tap, so the usual input handling carries them out, while
 * teleporting calls the player service. Only the move action spans frames: it waits for arrival
 * under a cancellation token, and the others end at once.
 */
#include "world/nodes/PlayerNodes.h"

#include <fmt/format.h>

#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "farming/api/InteractableCommonActions.h"
#include "world/api/IPlayerService.h"

namespace VEK::Pelora {

void MovePlayerToPositionNode::Describe(Type<MovePlayerToPositionNode>& type) {
    type.Field("InPosition", &MovePlayerToPositionNode::InPosition)
        .Field("InMovementType", &MovePlayerToPositionNode::InMovementType);
}

std::string MovePlayerToPositionNode::Info() const {
    return fmt::format("Player move to {0} ({1})", InPosition, InMovementType);
}

void MovePlayerToPositionNode::OnExecute() {
    // Cancels a walk left from an earlier run and puts a fresh source in place. The token must be
    // taken afterwards, or the new walk would start out cancelled.
    std::exchange(_cancellationTokenSource, {}).Cancel();
    WalkAsync(_cancellationTokenSource.Token());
}

Task<> MovePlayerToPositionNode::WalkAsync(CancellationToken token) {
    try {
        DefaultWorld()->SetSingleton(
            InputClickedTerrain{.CurrentWorldPosition = InPosition.Get(), .NavMovementType = InMovementType.Get()});
        // Until the next frame has processed the tap, a standing player would count as arrived.
        co_await NextFrame();
        // These two waits take no token, so a stop during them is noticed only later.
        co_await EndOfFrame();
        co_await InteractableCommonActions().WaitUntilDestinationReachedAsync(token);
        // Covers a wait that returns normally although the node was stopped, so that a stopped
        // node does not report success.
        token.ThrowIfCancellationRequested();
        EndAction(true);
    } catch (const CancelledError&) {
        // The graph has moved on, and expects no result.
    } catch (...) {
        // Cancellation is caught above, so a stop is neither logged nor reported as a failure.
        Log::Exception<MovePlayerToPositionNode>(std::current_exception(), AgentObject().Get());
        EndAction(false);
    }
}

void TeleportPlayerNode::Describe(Type<TeleportPlayerNode>& type) {
    type.Field("InPosition", &TeleportPlayerNode::InPosition);
}

std::string TeleportPlayerNode::Info() const {
    return fmt::format("Teleport player to {0}", InPosition);
}

void TeleportPlayerNode::OnExecute() {
    Toolbox::Get<IPlayerService>()->Teleport(InPosition.Get());
    EndAction(true);
}

void PlayerSelectInteractableNode::Describe(Type<PlayerSelectInteractableNode>& type) {
    type.Field("InInteractableId", &PlayerSelectInteractableNode::InInteractableId);
}

std::string PlayerSelectInteractableNode::Info() const {
    return fmt::format("Click {0}", InInteractableId);
}

void PlayerSelectInteractableNode::OnExecute() {
    EntityWorld& world = *DefaultWorld();
    // Removed first, so the ground tap and the spot tap are not both pending.
    world.With<InputClickedTerrain>().DestroyAll();
    world.SetSingleton(InputClickedInteractableSpot{InInteractableId->Id()});
    // Ends as soon as the tap is recorded, without waiting for the player to reach the spot.
    EndAction(true);
}

void EnableOrDisableInput::Describe(Type<EnableOrDisableInput>& type) {
    type.Field("InEnableInput", &EnableOrDisableInput::InEnableInput).Shorthand("InEnableInput");
}

std::string EnableOrDisableInput::Info() const {
    return fmt::format("Input.enabled = {0}", InEnableInput);
}

void EnableOrDisableInput::OnExecute() {
    // Every node of this class passes the same type as the key, so one node can lift the block
    // that another has set.
    InteractableCommonActions::SetInputActive(*DefaultWorld(), InEnableInput.Get(), typeid(EnableOrDisableInput));
    EndAction(true);
}

}  // namespace VEK::Pelora
