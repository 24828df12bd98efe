/*
 * Two independent components: one tweens an image's alpha on start or on demand and then calls an
 * operation, the other counts frame time and destroys its own object at the end.
 */
#include "presentation/widgets/Fades.h"
#include "engine/core/Clock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace VEK::Pelora {

void ImageFadeInAnimation::Describe(Type<ImageFadeInAnimation>& type) {
    type.Field("_shouldPlayOnStart", &ImageFadeInAnimation::_shouldPlayOnStart)
        .Field("_target", &ImageFadeInAnimation::_target)
        .Field("_initialAlpha", &ImageFadeInAnimation::_initialAlpha)
        .Field("_finalAlpha", &ImageFadeInAnimation::_finalAlpha)
        .Field("_duration", &ImageFadeInAnimation::_duration)
        .Field("_easeMode", &ImageFadeInAnimation::_easeMode)
        .Field("_onCompletion", &ImageFadeInAnimation::_onCompletion)
        .Operation("Play", &ImageFadeInAnimation::Play);
}

void ImageFadeInAnimation::OnStarted() {
    if (_shouldPlayOnStart) Play();
}

void ImageFadeInAnimation::Play() {
    // A tween still running from an earlier Play would otherwise go on writing the same alpha.
    _tween.Kill();
    _target->SetAlpha(_initialAlpha);
    _tween = TweenProperty(_target, &Graphic::Alpha, &Graphic::SetAlpha, _finalAlpha, _duration)
                 .SetEase(_easeMode)
                 .OnComplete({this, [this] { _onCompletion(); }});
}

void CanvasFadeAnimation::Describe(Type<CanvasFadeAnimation>& type) {
    type.Field("_fadeDuration", &CanvasFadeAnimation::_fadeDuration).Shorthand("_fadeDuration");
}

void CanvasFadeAnimation::OnFrame() {
    _timePassed += Clock::DeltaTime();
    _timeRemaining = static_cast<float>(_fadeDuration - _timePassed);
    if (const Ref<CanvasGroup> group = GetComponent<CanvasGroup>())
        group->SetAlpha(_timeRemaining > 0 ? _fadeDuration / _timeRemaining : 0);
    // The object goes in the first frame whose summed time reaches the duration. With 2 seconds
    // and frames of 0.75, that is the third, at 2.25.
    if (_timeRemaining <= 0) GetSceneObject()->Destroy();
}

}  // namespace VEK::Pelora
