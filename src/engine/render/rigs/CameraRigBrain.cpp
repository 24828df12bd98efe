/*
 * Steers an object, and its camera if it has one, toward the leading rig's pose. Each result is
 * remembered as the last shot, from which the next blend starts, so a change of lead in the middle
 * of a blend causes no jump.
 */
#include "engine/render/rigs/CameraRigBrain.h"

#include "engine/core/Clock.h"
#include "engine/render/ActiveList.h"
#include "engine/render/Camera.h"
#include "engine/render/rigs/CameraRig.h"

namespace Engine {

void CameraRigBrain::Describe(Type<CameraRigBrain>& type) {
    type.Field("defaultBlendTime", &CameraRigBrain::_defaultBlendTime);
}

void CameraRigBrain::Steer(float deltaTime) {
    const Ref<CameraRig> rig = CameraRig::Leading();
    if (!rig) return;
    if (rig != _liveRig) {
        _liveRig = rig;
        _blendStart = _lastShot.value_or(Shot{});
        // Without an earlier shot the time is 0, `IsBlending` is false at once, and the empty
        // start is never used.
        _blendTime = _lastShot ? _defaultBlendTime : 0;
        _blendElapsed = 0;
    }
    _blendElapsed += deltaTime;

    Shot shot{rig->Position(), rig->GetSceneObject()->Rotation(), rig->FieldOfView()};
    if (IsBlending()) {
        // Eases in and out: 0.5 s into a 2 s blend, t is about 0.16, not 0.25.
        const float t = glm::smoothstep(0.0f, _blendTime, _blendElapsed);
        shot = {Lerp(_blendStart.position, shot.position, t), Slerp(_blendStart.rotation, shot.rotation, t),
                Lerp(_blendStart.fieldOfView, shot.fieldOfView, t)};
        // The shortest turn between two level shots would tilt the horizon on its way.
        shot.rotation = LookRotation(shot.rotation * kForward);
    }
    _lastShot = shot;
    GetSceneObject()->SetPosition(shot.position);
    GetSceneObject()->SetRotation(shot.rotation);
    if (const Ref<Camera> camera = GetComponent<Camera>()) camera->SetFieldOfView(shot.fieldOfView);
}

void CameraRigBrain::OnEnabled() {
    _liveRig = nullptr;
    _lastShot.reset();
    ActiveList<CameraRigBrain>::Add(this);
}

void CameraRigBrain::OnDisabled() {
    ActiveList<CameraRigBrain>::Remove(this);
}

void UpdateCameraRigs() {
    // All rigs move first, so that brains read this frame's poses.
    for (const Ref<CameraRig>& rig : ActiveList<CameraRig>::Items()) rig->Track(Clock::DeltaTime());
    for (const Ref<CameraRigBrain>& brain : ActiveList<CameraRigBrain>::Items()) brain->Steer(Clock::DeltaTime());
}

}  // namespace Engine
