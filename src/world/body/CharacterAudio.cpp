/*
 * Turns animation events into sounds at the character's position. `OnStarted` subscribes to the
 * handler; each event is then matched against the configured list and, if it is a step, also
 * against the terrain underfoot. Both ways end in `Play`, which ignores a missing sound.
 */
#include "world/body/CharacterAudio.h"

#include "app/api/Toolbox.h"
#include "presentation/api/ISoundMappingService.h"
#include "world/terrain/TerrainSampler.h"

namespace VEK::Pelora {
namespace {

/// Looked up at each step, because a pooled character may come back in another scene.
Ref<TerrainArea> AreaUnder(Vector3 position) {
    const Ref<EntityWorld> world = DefaultWorld();
    const auto sampler = world->Find<TerrainSampler>(world->With<TerrainSampler>().First());
    // Without a sampler there is no area, and the step is silent unless the list has a sound for
    // it.
    return sampler ? sampler->TryGetArea(position) : nullptr;
}

}  // namespace

void CharacterAudio::Describe(Type<CharacterAudio>& type) {
    type.Field("animationEventHandler", &CharacterAudio::animationEventHandler)
        .Field("_animationEventAudios", &CharacterAudio::_animationEventAudios)
        .Field("_muteSteps", &CharacterAudio::_muteSteps);
}

void CharacterAudio::OnStarted() {
    animationEventHandler->OnAnimationEvent.Add({this, &CharacterAudio::OnAnimationEvent});
}

void CharacterAudio::OnAnimationEvent(const Ref<ScriptableAnimationEvent>& animationEvent) const {
    if (!animationEvent) return;
    // The loop goes on after a match, so two entries for the same event both play.
    for (const AnimationEventAudio& audio : _animationEventAudios) {
        if (audio.WhenEvent && audio.WhenEvent == animationEvent) Play(audio.AudioToPlay);
    }
    // Muting affects just the sound of the ground: listed sounds for a step have already been
    // played by now.
    if (_muteSteps || !animationEvent.As<StepAnimationEvent>()) return;
    if (const Ref<TerrainArea> area = AreaUnder(Position())) Play(area->AudioAssetReference);
}

void CharacterAudio::Play(const Ref<AudioAssetReference>& sound) const {
    if (sound) Toolbox::Get<ISoundMappingService>()->Play(sound->Id(), Position());
}

}  // namespace VEK::Pelora
