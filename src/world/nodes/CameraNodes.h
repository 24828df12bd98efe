/*
 * Declares graph actions for camera blending, rig priority, rig targets and screen positions.
 * Inputs are Parameter fields read when the action executes, and results are Output fields written
 * before it ends. Each OnExecute ends its action itself, so none of them stays running across
 * frames.
 */
#pragma once

#include "app/api/Pelora.h"
#include "engine/graphs/ActionNode.h"
#include "engine/render/rigs/CameraRig.h"

namespace VEK::Pelora {

/// Fails when the object tagged "MainCamera" or its brain is missing, as does the next.
class GetCameraRigBrainTransitionSpeedTask : public ActionNode {
public:
    static void Describe(Type<GetCameraRigBrainTransitionSpeedTask>& type);
    std::string Info() const override;

    // Written only on success, so read it on the success branch.
    Output<float> OutTransitionTime;

private:
    void OnExecute() override;
};

class SetCameraRigBrainTransitionSpeedTask : public ActionNode {
public:
    static void Describe(Type<SetCameraRigBrainTransitionSpeedTask>& type);
    std::string Info() const override;

    // Applied to the brain's default blend, and it stays in force after the action ends.
    Parameter<float> InTransitionTime;

private:
    void OnExecute() override;
};

class SetVirtualCameraPriorityTask : public ActionNode {
public:
    static void Describe(Type<SetVirtualCameraPriorityTask>& type);
    std::string Info() const override;

    // Must refer to a rig, since execution does not test it.
    Parameter<Ref<CameraRig>> InVirtualCamera;
    Parameter<int> InPriority;

private:
    void OnExecute() override;
};

class SetVirtualCameraTargetTask : public ActionNode {
public:
    static void Describe(Type<SetVirtualCameraTargetTask>& type);
    std::string Info() const override;

    // Required, and it receives both targets in one run.
    Parameter<Ref<CameraRig>> InVirtualCamera;
    Parameter<Ref<SceneObject>> InCameraFollowTarget;
    Parameter<Ref<SceneObject>> InCameraLookAtTarget;

private:
    void OnExecute() override;
};

/// As the camera of the views sees it.
class ConvertWorldPostionIntoScreenSpaceNode : public ActionNode {
public:
    static void Describe(Type<ConvertWorldPostionIntoScreenSpaceNode>& type);
    std::string Info() const override;

    Parameter<Vector3> InWordSpacePosition;
    // Computed once per run; it does not follow the point or the camera afterwards.
    Output<Vector3> OutScreenSpacePosition;

private:
    void OnExecute() override;
};

}  // namespace VEK::Pelora
