/*
 * Describes the fields of the animation assets to the type system, and turns an animator
 * parameter's name into its numeric id on demand.
 */
#include "world/api/AnimationEvents.h"

#include "engine/animation/AnimatorController.h"
#include "presentation/api/AudioAssetReference.h"

namespace VEK::Pelora {

void StepAnimationEvent::Describe(Type<StepAnimationEvent>& type) {
    type.Base<ScriptableAnimationEvent>().Field("Offset", &StepAnimationEvent::Offset);
}

void PlaySoundAnimationEvent::Describe(Type<PlaySoundAnimationEvent>& type) {
    type.Base<ScriptableAnimationEvent>().Field("_assetToPlayOnEvent", &PlaySoundAnimationEvent::_assetToPlayOnEvent);
}

void AnimationEventAudio::Describe(Type<AnimationEventAudio>& type) {
    type.Field("AudioToPlay", &AnimationEventAudio::AudioToPlay).Field("WhenEvent", &AnimationEventAudio::WhenEvent);
}

void ScriptableAnimatorId::Describe(Type<ScriptableAnimatorId>& type) {
    type.Field("_parameter", &ScriptableAnimatorId::_parameter);
}

int ScriptableAnimatorId::ParameterId() const {
    // Hashes the name on the first call and reuses the id afterwards, which is why the field is
    // mutable. A later change of `_parameter` would not alter an id already computed.
    if (_parameterId == kInvalidId) _parameterId = AnimatorHash(_parameter);
    return _parameterId;
}

}  // namespace VEK::Pelora
