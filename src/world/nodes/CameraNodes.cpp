/*
 * Implements graph actions that read or change camera settings and finish within the same call.
 * The two transition tasks look up the brain on the tagged main camera each time they run and
 * report failure without it. The virtual camera tasks work on the rig given as a parameter and
 * report success once it is set. The conversion node uses the camera of the UI service instead.
 * Every Info method builds just a text and changes nothing.
 */
#include "world/nodes/CameraNodes.h"

#include <fmt/format.h>

#include "app/api/Toolbox.h"
#include "engine/render/Camera.h"
#include "engine/render/rigs/CameraRigBrain.h"
#include "engine/scene/Scenes.h"
#include "presentation/api/IUiServiceNew.h"

namespace VEK::Pelora {
namespace {

// Null when no object has the tag or the object has no brain, so callers must test the result. It
// is not cached, so a camera replaced between two runs is picked up.
Ref<CameraRigBrain> FindBrain() {
    const Ref<SceneObject> camera = Scenes::Get().FindWithTag("MainCamera");
    return camera ? camera->GetComponent<CameraRigBrain>() : nullptr;
}

}  // namespace

void GetCameraRigBrainTransitionSpeedTask::Describe(Type<GetCameraRigBrainTransitionSpeedTask>& type) {
    type.Field("OutTransitionTime", &GetCameraRigBrainTransitionSpeedTask::OutTransitionTime);
}

std::string GetCameraRigBrainTransitionSpeedTask::Info() const {
    return fmt::format("{0} = brain.defaultBlend.time", OutTransitionTime);
}

void GetCameraRigBrainTransitionSpeedTask::OnExecute() {
    const Ref<CameraRigBrain> brain = FindBrain();
    // Without a brain the output keeps its earlier value, and the action ends in failure.
    if (brain) OutTransitionTime.Set(brain->DefaultBlendTime());
    EndAction(static_cast<bool>(brain));
}

void SetCameraRigBrainTransitionSpeedTask::Describe(Type<SetCameraRigBrainTransitionSpeedTask>& type) {
    type.Field("InTransitionTime", &SetCameraRigBrainTransitionSpeedTask::InTransitionTime);
}

std::string SetCameraRigBrainTransitionSpeedTask::Info() const {
    return fmt::format("brain.defaultBlend.time = {0}", InTransitionTime);
}

void SetCameraRigBrainTransitionSpeedTask::OnExecute() {
    const Ref<CameraRigBrain> brain = FindBrain();
    // This changes the brain's default blend time for whatever uses it afterwards. Nothing
    // restores the old value, so a graph that needs it back should read it first with the get
    // task.
    if (brain) brain->SetDefaultBlendTime(InTransitionTime.Get());
    EndAction(static_cast<bool>(brain));
}

void SetVirtualCameraPriorityTask::Describe(Type<SetVirtualCameraPriorityTask>& type) {
    type.Field("InVirtualCamera", &SetVirtualCameraPriorityTask::InVirtualCamera)
        .Field("InPriority", &SetVirtualCameraPriorityTask::InPriority);
}

std::string SetVirtualCameraPriorityTask::Info() const {
    // The choice depends on the agent object, not on whether the two parameters are set.
    return AgentObject() ? fmt::format("{0}.priority = {1}", InVirtualCamera, InPriority)
                         : "camera.priority = priority";
}

void SetVirtualCameraPriorityTask::OnExecute() {
    // The rig is used without a test, so the parameter must refer to one before the node runs.
    InVirtualCamera->SetPriority(InPriority.Get());
    EndAction(true);
}

void SetVirtualCameraTargetTask::Describe(Type<SetVirtualCameraTargetTask>& type) {
    type.Field("InVirtualCamera", &SetVirtualCameraTargetTask::InVirtualCamera)
        .Field("InCameraFollowTarget", &SetVirtualCameraTargetTask::InCameraFollowTarget)
        .Field("InCameraLookAtTarget", &SetVirtualCameraTargetTask::InCameraLookAtTarget);
}

std::string SetVirtualCameraTargetTask::Info() const {
    // One unset parameter is enough to show the general form, so the text never mixes real values
    // with gaps.
    if (InVirtualCamera.IsNone() || InCameraFollowTarget.IsNone() || InCameraLookAtTarget.IsNone()) {
        return "camera.SetFollowAndLook(follow, lookAt)";
    }
    return fmt::format("{0}.SetFollowAndLook({1}, {2})", InVirtualCamera, InCameraFollowTarget, InCameraLookAtTarget);
}

void SetVirtualCameraTargetTask::OnExecute() {
    // Both targets are replaced on each run. To change just one, pass the current value for the
    // other.
    InVirtualCamera->SetFollowTarget(InCameraFollowTarget.Get());
    InVirtualCamera->SetLookAtTarget(InCameraLookAtTarget.Get());
    EndAction(true);
}

void ConvertWorldPostionIntoScreenSpaceNode::Describe(Type<ConvertWorldPostionIntoScreenSpaceNode>& type) {
    type.Field("InWordSpacePosition", &ConvertWorldPostionIntoScreenSpaceNode::InWordSpacePosition)
        .Field("OutScreenSpacePosition", &ConvertWorldPostionIntoScreenSpaceNode::OutScreenSpacePosition);
}

std::string ConvertWorldPostionIntoScreenSpaceNode::Info() const {
    return fmt::format("{0} = camera.WorldToScreenPoint({1})", OutScreenSpacePosition, InWordSpacePosition);
}

void ConvertWorldPostionIntoScreenSpaceNode::OnExecute() {
    // The result is valid for the UI service's camera, which need not be the one that FindBrain
    // looks up.
    OutScreenSpacePosition.Set(Toolbox::Get<IUiServiceNew>()->Camera()->WorldToScreenPoint(InWordSpacePosition.Get()));
    EndAction(true);
}

}  // namespace VEK::Pelora
