/*
 * Covers a footprint from the step to its end. The spawner places a pooled object at each step
 * event, the conversion gives a footprint's entity its decay record, and the system moves and
 * destroys entities that have one. Conversion and system read the same time service, so their
 * times can be compared.
 */
#include "world/body/CharacterTrail.h"

#include "app/api/Extensions.h"
#include "app/api/IPoolingService.h"
#include "app/api/ITimeService.h"
#include "app/api/Toolbox.h"
#include "engine/core/Clock.h"
#include "engine/entities/TransformRecords.h"

namespace VEK::Pelora {

void CharacterTrailSpawner::Describe(Type<CharacterTrailSpawner>& type) {
    type.Field("animationEventHandler", &CharacterTrailSpawner::animationEventHandler)
        .Field("_stepArchetype", &CharacterTrailSpawner::_stepArchetype);
}

void CharacterTrailSpawner::OnEnabled() {
    animationEventHandler->OnAnimationEvent.Add({this, &CharacterTrailSpawner::OnAnimationEvent});
}

void CharacterTrailSpawner::OnDisabled() {
    // The handler may be gone before this component is disabled, and then there is nothing to
    // unsubscribe from.
    if (animationEventHandler)
        animationEventHandler->OnAnimationEvent.Remove({this, &CharacterTrailSpawner::OnAnimationEvent});
}

void CharacterTrailSpawner::OnAnimationEvent(const Ref<ScriptableAnimationEvent>& animationEvent) const {
    const auto step = animationEvent.As<StepAnimationEvent>();
    if (!step) return;
    const Vector3 lying = _stepArchetype->EulerAngles();
    // The character's yaw goes into the third angle, since the template lies flat. With a template
    // at (-90, 0, 0) and a character facing 30, the footprint gets (-90, 0, 30).
    const Quaternion rotation = FromEuler({lying.x, lying.y, GetSceneObject()->EulerAngles().y});
    const Ref<SceneObject> footprint = Toolbox::Get<IPoolingService>()->GetOrCreateObject(_stepArchetype);
    // The offset is turned by the footprint's rotation, not the character's, so it is measured
    // along the axes of the lying template.
    footprint->SetPosition(Position() + rotation * step->Offset);
    footprint->SetRotation(rotation);
}

void CharacterTrailConversion::Describe(Type<CharacterTrailConversion>& type) {
    type.Field("_secondsUntilDecay", &CharacterTrailConversion::_secondsUntilDecay)
        .Field("_decayDuration", &CharacterTrailConversion::_decayDuration)
        .Field("_decayMovement", &CharacterTrailConversion::_decayMovement);
}

void CharacterTrailConversion::Convert(Entity entity, EntityWorld& world) {
    // The record holds a point in time, not a delay: converted at 10 with 3 seconds until decay,
    // the footprint starts to sink after 13.
    world.Add(entity, CharacterTrail{_decayDuration, Toolbox::Get<ITimeService>()->Time() + _secondsUntilDecay,
                                     _decayMovement});
    BehaviourExtensions::DestroyBasedOnConversionMode(*this);
}

void CharacterTrailSystem::OnUpdate() {
    const float now = Toolbox::Get<ITimeService>()->Time();
    With<>().Each([&](Entity entity, Translation& translation, const CharacterTrail& trail) {
        // With a decay time of 13 and a duration of 2, the footprint rests through 13, sinks until
        // 15 and is destroyed in the first update after that.
        if (now <= trail.TimeOfDecay) return;
        translation.Value += trail.DecayTranslationSpeed * Clock::DeltaTime();
        // Destruction is put off to the end of the simulation, because the loop is still walking
        // over these entities.
        if (now > trail.TimeOfDecay + trail.DecayDuration) World().AtEndOfSimulation().Destroy(entity);
    });
}

}  // namespace VEK::Pelora
