#pragma once

#include "app/api/Pelora.h"
#include "engine/scene/Component.h"
#include "engine/tweens/Tween.h"

namespace Engine {
class Renderer;
class SpriteRenderer;
}  // namespace Engine

namespace VEK::Pelora {

/// A footprint sprite that fades and is then destroyed.
class Step : public Component {
public:
    static void Describe(Type<Step>& type);

private:
    void OnStarted() override;
    void OnFrame() override;

    Ref<SpriteRenderer> _sprite;
    /// Alpha per second.
    float _fadeSpeed = 1;
};

/// A footprint that fades and then returns to its pool; it is destroyed if its own template could not be loaded.
class TrailFadeAwayOverTime : public Component {
public:
    static void Describe(Type<TrailFadeAwayOverTime>& type);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    Task<> LoadTemplateAsync();
    void Recycle();

    std::string _templateRef;
    Ref<Renderer> _renderer;
    float _timeToFade = 4;
    Ease _fadeOutEase = Ease::OutSine;

    Tween _tween;
    Ref<SceneObject> _template;
    Color _originalMaterialColor;
};

}  // namespace VEK::Pelora
