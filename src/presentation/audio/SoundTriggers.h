#pragma once

#include "presentation/api/AudioAsset.h"
#include "world/api/AnimationEvents.h"

namespace Engine {
class Button;
}

namespace VEK::Pelora {

class PlaySoundOnClick : public Component {
public:
    static void Describe(Type<PlaySoundOnClick>& type);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    Task<> PlayAsync();

    std::string _audioAssetRef;
    /// By default, that of its own object.
    Ref<Button> _button;
};

class PlaySoundOnEnable : public Component {
public:
    static void Describe(Type<PlaySoundOnEnable>& type);

private:
    void OnEnabled() override;

    Ref<AudioAsset> _audioAsset;
};

/// Plays every sound that it lists for an event; with none listed, the event's own.
class PlaySoundOnAnimationEvent : public Component {
public:
    static void Describe(Type<PlaySoundOnAnimationEvent>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnAnimationEvent(const Ref<ScriptableAnimationEvent>& animationEvent);
    void Play(const Ref<AudioAssetReference>& sound) const;

    Ref<AnimationEventHandler> _animationEventHandler;
    std::vector<AnimationEventAudio> _playWhenEvents;
};

}  // namespace VEK::Pelora
