#pragma once

#include "app/api/IUpdateService.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace Engine {
class MeshRenderer;
}

namespace VEK::Pelora {

/// A hovering marker that fades in and out.
class MonoDestinationPointer : public Component, public IUpdateCallback {
public:
    static void Describe(Type<MonoDestinationPointer>& type);

    /// Always from fully transparent.
    void SetAndFadeIn(Vector3 position);
    /// Always from fully opaque. At the end the object is deactivated.
    void FadeOut(Callback<> doneCallback);

    void OnUpdate(float deltaTime) override;

private:
    void ShowAlpha(float alpha);

    Ref<SceneObject> _transform;
    Ref<MeshRenderer> _meshRenderer;
    /// Both are changes of alpha per second.
    float _fadeInSpeedInSeconds = 0;
    float _fadeOutSpeedInSeconds = 0;
    float _hoverDistance = 0;
    float _hoverSpeed = 0;
    AnimationCurve _hoverCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);

    bool _isFadingOut = false;
    float _alpha = 0;
    Callback<> _fadeOutDoneCallback;
    float _timeForHoverAnimation = 0;
    float _hoverStart = 0;
};

}  // namespace VEK::Pelora
