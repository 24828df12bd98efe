/*
 * Starts sounds on a button click, on being enabled, or on an animation event. A click loads its
 * asset by GUID first, enabling plays an asset already held, and animation events go by id through
 * the mapping service. The click and animation components listen only while enabled: they remove
 * the same object and method pair that they added.
 */
#include "presentation/audio/SoundTriggers.h"

#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "engine/ui/Button.h"
#include "presentation/api/IAudioSystem.h"
#include "presentation/api/ISoundMappingService.h"

namespace VEK::Pelora {

void PlaySoundOnClick::Describe(Type<PlaySoundOnClick>& type) {
    type.GuidField<AudioAsset>("_audioAssetRef", &PlaySoundOnClick::_audioAssetRef)
        .Field("_button", &PlaySoundOnClick::_button)
        .Shorthand("_audioAssetRef");
}

void PlaySoundOnClick::OnCreated() {
    // A button set in content is kept. This has to be settled before OnEnabled, which uses the
    // button untested.
    if (!_button) _button = GetComponent<Button>();
}

void PlaySoundOnClick::OnEnabled() {
    _button->clicked.Add({this, &PlaySoundOnClick::PlayAsync});
}

void PlaySoundOnClick::OnDisabled() {
    if (_button) _button->clicked.Remove({this, &PlaySoundOnClick::PlayAsync});
}

Task<> PlaySoundOnClick::PlayAsync() {
    try {
        // Requested on each click, so the sound starts when the load completes, and a failure is
        // logged without affecting later clicks.
        const auto sound = co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<AudioAsset>(_audioAssetRef);
        Toolbox::Get<IAudioSystem>()->Play(sound);
    } catch (...) {
        Log::Exception<PlaySoundOnClick>(std::current_exception(), this);
    }
}

void PlaySoundOnEnable::Describe(Type<PlaySoundOnEnable>& type) {
    type.Field("_audioAsset", &PlaySoundOnEnable::_audioAsset).Shorthand("_audioAsset");
}

void PlaySoundOnEnable::OnEnabled() {
    Toolbox::Get<IAudioSystem>()->Play(_audioAsset);
}

void PlaySoundOnAnimationEvent::Describe(Type<PlaySoundOnAnimationEvent>& type) {
    type.Field("_animationEventHandler", &PlaySoundOnAnimationEvent::_animationEventHandler)
        .Field("_playWhenEvents", &PlaySoundOnAnimationEvent::_playWhenEvents);
}

void PlaySoundOnAnimationEvent::OnEnabled() {
    _animationEventHandler->OnAnimationEvent.Add({this, &PlaySoundOnAnimationEvent::OnAnimationEvent});
}

void PlaySoundOnAnimationEvent::OnDisabled() {
    if (!_animationEventHandler) return;
    _animationEventHandler->OnAnimationEvent.Remove({this, &PlaySoundOnAnimationEvent::OnAnimationEvent});
}

void PlaySoundOnAnimationEvent::OnAnimationEvent(const Ref<ScriptableAnimationEvent>& animationEvent) {
    bool isListed = false;
    for (const AnimationEventAudio& entry : _playWhenEvents) {
        // The loop goes on after a match, since an event may be listed more than once.
        if (entry.WhenEvent != animationEvent) continue;
        isListed = true;
        Play(entry.AudioToPlay);
    }
    // The event's own sound is a fallback. If the list holds the event with sounds A and B, both
    // play and its own does not; an unlisted event of another type stays silent.
    if (const auto sounding = animationEvent.As<PlaySoundAnimationEvent>(); sounding && !isListed) {
        Play(sounding->AssetToPlayOnEvent());
    }
}

void PlaySoundOnAnimationEvent::Play(const Ref<AudioAssetReference>& sound) const {
    // The position is taken now, so if the sound must load first, it still plays where the event
    // happened.
    Toolbox::Get<ISoundMappingService>()->Play(sound->Id(), Position());
}

}  // namespace VEK::Pelora
