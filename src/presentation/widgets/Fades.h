#pragma once

#include "app/api/Pelora.h"
#include "engine/scene/Component.h"
#include "engine/tweens/Tween.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace VEK::Pelora {

class ImageFadeInAnimation : public Component {
public:
    static void Describe(Type<ImageFadeInAnimation>& type);

    /// Starts over from the initial alpha.
    void Play();

private:
    void OnStarted() override;

    bool _shouldPlayOnStart = false;
    Ref<Image> _target;
    float _initialAlpha = 0;
    float _finalAlpha = 1;
    float _duration = 1.5f;
    Ease _easeMode = Ease::Linear;
    OperationCall _onCompletion;

    Tween _tween;
};

/// Destroys its object after a while. It drives the alpha of the object's canvas group, which stays at 1 until then.
class CanvasFadeAnimation : public Component {
public:
    static void Describe(Type<CanvasFadeAnimation>& type);

private:
    void OnStarted() override {
        _timeRemaining = _fadeDuration;
        _timePassed = 0;
    }
    void OnFrame() override;

    float _fadeDuration = 2;

    float _timeRemaining = 0;
    /// The frame times summed without rounding, as the clock sums them: taking each from the remaining time would
    /// round at every frame and end the fade a frame late.
    double _timePassed = 0;
};

}  // namespace VEK::Pelora
