/*
 * Adds the graph nodes of the world to the type registry: the player nodes, the input switch and
 * the rotation tween in one call, the camera tasks and the screen space conversion in the next.
 */
#include "world/nodes/WorldNodeTypes.h"

#include "engine/core/TypeRegistry.h"
#include "world/nodes/CameraNodes.h"
#include "world/nodes/PlayerNodes.h"
#include "world/nodes/TweenLocalRotation.h"

namespace VEK::Pelora {

void RegisterWorldNodeTypes(TypeRegistry& types) {
    types.Add<MovePlayerToPositionNode, TeleportPlayerNode, PlayerSelectInteractableNode, EnableOrDisableInput,
              TweenLocalRotation>();
    types.Add<GetCameraRigBrainTransitionSpeedTask, SetCameraRigBrainTransitionSpeedTask, SetVirtualCameraPriorityTask,
              SetVirtualCameraTargetTask, ConvertWorldPostionIntoScreenSpaceNode>();
}

}  // namespace VEK::Pelora
