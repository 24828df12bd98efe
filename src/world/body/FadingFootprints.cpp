/*
 * Fades footprints in two ways. `Step` lowers its sprite's alpha each frame and destroys the
 * object at the end. `TrailFadeAwayOverTime` starts a tween on its material whenever it is enabled
 * and gives the object to the pool on completion, so it has to restore the colour for the next
 * use.
 */
#include "world/body/FadingFootprints.h"

#include "app/api/IPoolingService.h"
#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "engine/core/Clock.h"
#include "engine/render/SpriteRenderer.h"

namespace VEK::Pelora {

void Step::Describe(Type<Step>& type) {
    type.Field("_sprite", &Step::_sprite).Field("_fadeSpeed", &Step::_fadeSpeed);
}

void Step::OnStarted() {
    _sprite->SetColor(_sprite->Color().WithAlpha(1));
}

void Step::OnFrame() {
    // The end is tested on the unclamped value, while the sprite gets the clamped one. At a fade
    // speed of 0.5, a footprint lasts about 2 seconds.
    const float alpha = _sprite->Color().a - Clock::DeltaTime() * _fadeSpeed;
    _sprite->SetColor(_sprite->Color().WithAlpha(Clamp01(alpha)));
    if (alpha <= 0) GetSceneObject()->Destroy();
}

void TrailFadeAwayOverTime::Describe(Type<TrailFadeAwayOverTime>& type) {
    type.Field("_templateRef", &TrailFadeAwayOverTime::_templateRef)
        .Field("_renderer", &TrailFadeAwayOverTime::_renderer)
        .Field("_timeToFade", &TrailFadeAwayOverTime::_timeToFade)
        .Field("_fadeOutEase", &TrailFadeAwayOverTime::_fadeOutEase);
}

void TrailFadeAwayOverTime::OnCreated() {
    // Read once, before the first fade changes the material; read at a later enabling, it could be
    // the faded colour.
    _originalMaterialColor = _renderer->OwnMaterial()->BaseColor();
    // Not awaited, so fading can start before the template is there. `Recycle` passes on whatever
    // `_template` holds by then, which is null after a failed load.
    LoadTemplateAsync();
}

Task<> TrailFadeAwayOverTime::LoadTemplateAsync() {
    try {
        _template = co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<SceneObject>(_templateRef);
    } catch (...) {
        Log::Exception<TrailFadeAwayOverTime>();
    }
}

void TrailFadeAwayOverTime::OnEnabled() {
    const Ref<Material> material = _renderer->OwnMaterial();
    material->SetBaseColor(_originalMaterialColor);
    _tween = TweenProperty(material, &Material::BaseColor, &Material::SetBaseColor, _originalMaterialColor.WithAlpha(0),
                           _timeToFade)
                 .SetEase(_fadeOutEase)
                 .OnComplete({this, &TrailFadeAwayOverTime::Recycle});
}

void TrailFadeAwayOverTime::OnDisabled() {
    // The field is emptied before the kill, so code that the kill sets off finds no tween there.
    std::exchange(_tween, {}).Kill(true);
}

void TrailFadeAwayOverTime::Recycle() {
    // Dropped before the object goes back: if recycling disables it, `OnDisabled` has just an
    // empty tween to kill.
    _tween = {};
    // At shutdown the services may have gone before the footprints.
    const auto pool = Toolbox::Current() ? Toolbox::Get<IPoolingService>() : nullptr;
    if (pool) pool->RecycleObject(_template, GetSceneObject());
}

}  // namespace VEK::Pelora
