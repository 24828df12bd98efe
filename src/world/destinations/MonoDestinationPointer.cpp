/*
 * Animates one marker through a per-frame update that changes its alpha and moves it up and down.
 * SetAndFadeIn places the marker and starts the updates; FadeOut only reverses the direction and
 * relies on those updates still running. Once the alpha reaches 0, the marker stops updating,
 * deactivates itself and calls back.
 */
#include "world/destinations/MonoDestinationPointer.h"

#include "app/api/Toolbox.h"
#include "engine/render/MeshRenderer.h"

namespace VEK::Pelora {

void MonoDestinationPointer::Describe(Type<MonoDestinationPointer>& type) {
    type.Field("_transform", &MonoDestinationPointer::_transform)
        .Field("_meshRenderer", &MonoDestinationPointer::_meshRenderer)
        .Field("_fadeInSpeedInSeconds", &MonoDestinationPointer::_fadeInSpeedInSeconds)
        .Field("_fadeOutSpeedInSeconds", &MonoDestinationPointer::_fadeOutSpeedInSeconds)
        .Field("_hoverDistance", &MonoDestinationPointer::_hoverDistance)
        .Field("_hoverSpeed", &MonoDestinationPointer::_hoverSpeed)
        .Field("_hoverCurve", &MonoDestinationPointer::_hoverCurve);
}

void MonoDestinationPointer::SetAndFadeIn(Vector3 position) {
    _transform->SetPosition(position);
    // Hovering is computed from this height rather than from the current one, so the offsets do
    // not add up over the frames.
    _hoverStart = position.y;
    _timeForHoverAnimation = 0;
    _isFadingOut = false;
    ShowAlpha(0);
    Toolbox::Get<IUpdateService>()->AddUpdateCall(this, UpdateSchedule::EveryFrame);
    GetSceneObject()->SetActive(true);
}

void MonoDestinationPointer::FadeOut(Callback<> doneCallback) {
    _fadeOutDoneCallback = std::move(doneCallback);
    _isFadingOut = true;
    _alpha = 1;
    GetSceneObject()->SetActive(true);
}

void MonoDestinationPointer::OnUpdate(float deltaTime) {
    // A speed of 2 changes alpha by 0.2 in 0.1 seconds, so a whole fade takes half a second.
    ShowAlpha(Clamp01(_alpha + (_isFadingOut ? -_fadeOutSpeedInSeconds : _fadeInSpeedInSeconds) * deltaTime));

    _timeForHoverAnimation += deltaTime * _hoverSpeed;
    Vector3 position = _transform->Position();
    position.y = Lerp(_hoverStart, _hoverStart + _hoverDistance, _hoverCurve.Evaluate(_timeForHoverAnimation));
    _transform->SetPosition(position);

    if (!_isFadingOut || _alpha > 0) return;
    Toolbox::Get<IUpdateService>()->RemoveUpdateCall(this);
    GetSceneObject()->SetActive(false);
    // The member is emptied before the call, so a callback that starts another fade-out does not
    // have its new callback wiped.
    std::exchange(_fadeOutDoneCallback, nullptr)();
}

void MonoDestinationPointer::ShowAlpha(float alpha) {
    _alpha = alpha;
    Material& material = *_meshRenderer->OwnMaterial();
    material.SetBaseColor(material.BaseColor().WithAlpha(alpha));
}

}  // namespace VEK::Pelora
