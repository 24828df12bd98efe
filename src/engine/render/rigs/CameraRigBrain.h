#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class CameraRig;

/// Puts the camera of its object where the leading rig is, and eases over when another rig takes the lead. It cuts to
/// the first rig that it sees after being enabled.
class CameraRigBrain : public Component {
public:
    static void Describe(Type<CameraRigBrain>& type);

    /// Seconds; 0 cuts. A blend keeps the time that it began with.
    float DefaultBlendTime() const { return _defaultBlendTime; }
    void SetDefaultBlendTime(float seconds) { _defaultBlendTime = seconds; }
    Ref<CameraRig> LiveRig() const { return _liveRig; }
    bool IsBlending() const { return _blendElapsed < _blendTime; }

    void Steer(float deltaTime);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    struct Shot {
        Vector3 position;
        Quaternion rotation;
        float fieldOfView = 0;
    };

    float _defaultBlendTime = 2;
    Ref<CameraRig> _liveRig;
    std::optional<Shot> _lastShot;
    Shot _blendStart;
    float _blendTime = 0;
    float _blendElapsed = 0;
};

/// The frame step: every active rig tracks its targets, then every active brain steers.
void UpdateCameraRigs();

}  // namespace Engine
