#pragma once

#include "app/api/Pelora.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/DataAsset.h"

namespace VEK::Pelora {

class AudioAssetReference;

/// A moment in a clip, known by the identity of this asset.
class ScriptableAnimationEvent : public DataAsset {};

/// A foot touches the ground.
class StepAnimationEvent : public ScriptableAnimationEvent {
public:
    static void Describe(Type<StepAnimationEvent>& type);

    /// Of the foot from the character's origin, in the frame of the footprint.
    Vector3 Offset;
};

/// A moment that brings its own sound.
class PlaySoundAnimationEvent : public ScriptableAnimationEvent {
public:
    static void Describe(Type<PlaySoundAnimationEvent>& type);

    const Ref<AudioAssetReference>& AssetToPlayOnEvent() const { return _assetToPlayOnEvent; }

private:
    Ref<AudioAssetReference> _assetToPlayOnEvent;
};

struct AnimationEventAudio {
    static void Describe(Type<AnimationEventAudio>& type);

    Ref<AudioAssetReference> AudioToPlay;
    Ref<ScriptableAnimationEvent> WhenEvent;
};

/// Passes the events of the clips that its object's animator plays on to any number of listeners.
class AnimationEventHandler : public Component, public IAnimationEventReceiver {
public:
    void AnimationEvent(Ref<ScriptableAnimationEvent> animationEvent) const { OnAnimationEvent.Raise(animationEvent); }

    /// The argument is empty for an event that carries no asset.
    Signal<Ref<ScriptableAnimationEvent>> OnAnimationEvent;

private:
    void OnClipEvent(const Ref<DataAsset>& asset) override { AnimationEvent(asset.As<ScriptableAnimationEvent>()); }
};

/// The name of an animator parameter.
class ScriptableAnimatorId : public DataAsset {
public:
    static void Describe(Type<ScriptableAnimatorId>& type);

    int ParameterId() const;

private:
    static constexpr int kInvalidId = -1;

    std::string _parameter;
    mutable int _parameterId = kInvalidId;
};

}  // namespace VEK::Pelora
