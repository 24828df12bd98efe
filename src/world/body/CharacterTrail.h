#pragma once

#include "engine/entities/Conversion.h"
#include "engine/entities/EntitySystem.h"
#include "world/api/AnimationEvents.h"

namespace VEK::Pelora {

/// Leaves a pooled footprint at each step. The footprint's template lies flat by a pitch of -90 degrees, and is rolled
/// by the character's yaw.
class CharacterTrailSpawner : public Component {
public:
    static void Describe(Type<CharacterTrailSpawner>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnAnimationEvent(const Ref<ScriptableAnimationEvent>& animationEvent) const;

    Ref<AnimationEventHandler> animationEventHandler;
    Ref<SceneObject> _stepArchetype;
};

/// A footprint that is an entity: from `TimeOfDecay` on it sinks, and then it is destroyed.
struct CharacterTrail {
    float DecayDuration = 0;
    float TimeOfDecay = 0;
    Vector3 DecayTranslationSpeed;
};

class CharacterTrailConversion : public Component, public IConversionStep {
public:
    static void Describe(Type<CharacterTrailConversion>& type);

    void Convert(Entity entity, EntityWorld& world) override;

private:
    float _secondsUntilDecay = 0;
    float _decayDuration = 0;
    Vector3 _decayMovement{0, -1, 0};
};

class CharacterTrailSystem : public EntitySystem {
    void OnCreate() override { Require(With<CharacterTrail>()); }
    void OnUpdate() override;
};

}  // namespace VEK::Pelora
