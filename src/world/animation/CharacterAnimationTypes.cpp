/*
 * Adds the animation event assets, their handler, the animator id and the animator sync types to
 * the registry, with the event base class ahead of its two subclasses.
 */
#include "world/animation/CharacterAnimationTypes.h"

#include "engine/core/TypeRegistry.h"
#include "world/animation/AnimatorSync.h"
#include "world/api/AnimationEvents.h"

namespace VEK::Pelora {

void RegisterCharacterAnimationTypes(TypeRegistry& types) {
    types.Add<ScriptableAnimationEvent, StepAnimationEvent, PlaySoundAnimationEvent, AnimationEventHandler,
              ScriptableAnimatorId, AnimatorSetterConversion, AnimatorECSSyncSystem>();
}

}  // namespace VEK::Pelora
