#pragma once

#include "world/api/AnimationEvents.h"

namespace VEK::Pelora {

/// Plays a character's sounds on its animation events: the listed ones, and on a step that of the ground.
class CharacterAudio : public Component {
public:
    static void Describe(Type<CharacterAudio>& type);

private:
    void OnStarted() override;
    void OnAnimationEvent(const Ref<ScriptableAnimationEvent>& animationEvent) const;
    void Play(const Ref<AudioAssetReference>& sound) const;

    Ref<AnimationEventHandler> animationEventHandler;
    std::vector<AnimationEventAudio> _animationEventAudios;
    bool _muteSteps = false;
};

}  // namespace VEK::Pelora
