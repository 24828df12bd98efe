/*
 * Fills two kinds of button from assets that may arrive late. SimpleIconButton puts a sprite on
 * its image and uses tickets from _loads to ignore a load that has been overtaken.
 * SimpleEmptyButton places a pooled copy of a template under _root and remembers the template, so
 * that it can give the copy back. Both log a failed load and check after the wait that they have
 * not been destroyed.
 */
#include "presentation/api/SimpleButtons.h"
#include "app/api/IPoolingService.h"
#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace VEK::Pelora {

void SimpleIconButton::Describe(Type<SimpleIconButton>& type) {
    type.Field("_spriteRef", &SimpleIconButton::_spriteRef)
        .Field("_shouldDisplayIconOnStart", &SimpleIconButton::_shouldDisplayIconOnStart)
        .Field("_iconImage", &SimpleIconButton::_iconImage)
        .Field("_button", &SimpleIconButton::_button)
        .Property("Button", &SimpleIconButton::Button)
        .Operation("DisplayWithIcon",
                   static_cast<void (SimpleIconButton::*)(std::string)>(&SimpleIconButton::DisplayWithIcon));
}

void SimpleIconButton::OnStarted() {
    // The flag is cleared as it is read, so the authored icon is shown this way at most once.
    if (std::exchange(_shouldDisplayIconOnStart, false)) DisplayWithIcon(_spriteRef);
}

void SimpleIconButton::OnDisabled() {
    // A pooled button that was put away must not come back when its icon arrives. One whose view closed still needs it.
    if (!GetSceneObject()->IsActiveSelf()) _loads.Invalidate();
}

void SimpleIconButton::DisplayWithIcon(Ref<Sprite> sprite) {
    // A sprite set directly outranks a load still under way, whose ticket lapses here.
    _loads.Invalidate();
    _iconImage->SetSprite(std::move(sprite));
    GetSceneObject()->SetActive(true);
}

Task<> SimpleIconButton::LoadIconAsync(std::string spriteGuid) {
    const RunTicket load = _loads.Begin();
    // Fallback for a failed load: the button then appears with the sprite it had when loading
    // began.
    Ref<Sprite> sprite = _iconImage->GetSprite();
    try {
        sprite = co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<Sprite>(spriteGuid);
    } catch (...) {
        Log::Exception<SimpleIconButton>();
    }
    if (_loads.IsCurrent(load) && !IsDestroyed()) DisplayWithIcon(sprite);
}

void SimpleEmptyButton::Describe(Type<SimpleEmptyButton>& type) {
    type.Field("_root", &SimpleEmptyButton::_root)
        .Field("_button", &SimpleEmptyButton::_button)
        .Property("Root", &SimpleEmptyButton::Root)
        .Property("Button", &SimpleEmptyButton::Button)
        .Operation("DisplayWithTemplate", &SimpleEmptyButton::DisplayWithTemplate)
        .Operation("TryRemoveSpawnedTemplate", &SimpleEmptyButton::TryRemoveSpawnedTemplate);
}

Task<> SimpleEmptyButton::LoadTemplateAsync(std::string templateGuid) {
    try {
        const auto source = co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<SceneObject>(templateGuid);
        if (IsDestroyed() || source == _originalTemplate) co_return;
        // Must come before the assignment below, since it recycles with the old _originalTemplate
        // and empties both fields.
        TryRemoveSpawnedTemplate();
        _originalTemplate = source;
        _spawnedTemplate = Toolbox::Get<IPoolingService>()->GetOrCreateObject(source, _root);
    } catch (...) {
        Log::Exception<SimpleEmptyButton>();
    }
    // Reached after a failed load too, so the button still appears, with its earlier copy if it
    // had one.
    if (!IsDestroyed()) GetSceneObject()->SetActive(true);
}

void SimpleEmptyButton::TryRemoveSpawnedTemplate() {
    const Ref<SceneObject> source = std::exchange(_originalTemplate, {});
    if (const Ref<SceneObject> spawned = std::exchange(_spawnedTemplate, {}))
        Toolbox::Get<IPoolingService>()->RecycleObject(source, spawned);
}

}  // namespace VEK::Pelora
