/*
 * Plays the coming and going of a resource's model through two optional graphs, and lets its
 * particles carry on from those of another copy. The model is made for reuse: being enabled resets
 * what an earlier use left behind, and being disabled ends a despawn that is still awaited.
 */
#include "farming/gathering/GatheringResource.h"

#include "engine/core/Waits.h"
#include "engine/graphs/GraphOwner.h"
#include "engine/particles/ParticleSystem.h"

namespace VEK::Pelora {

void GatheringResource::Describe(Type<GatheringResource>& type) {
    using T = GatheringResource;
    type.Field("_usedParticleSystems", &T::_usedParticleSystems)
        .Field("_ignoreMaterialPropertiesExposer", &T::_ignoreMaterialPropertiesExposer)
        .Field("_materialPropertiesExposer", &T::_materialPropertiesExposer)
        .Field("_spawnAnimationFsmOwner", &T::_spawnAnimationFsmOwner)
        .Field("_deSpawnAnimationFsmOwner", &T::_deSpawnAnimationFsmOwner);
}

void GatheringResource::OnCreated() {
    // Kept from before any animation, as OnEnabled goes back to it on each new use.
    _originalScale = GetSceneObject()->LocalScale();
}

void GatheringResource::OnEnabled() {
    SkipDeSpawnAnimation = false;
    GetSceneObject()->SetLocalScale(_originalScale);
}

void GatheringResource::PlaySpawnAnimation() {
    if (!_spawnAnimationFsmOwner) return;
    _spawnAnimationFsmOwner->GetSceneObject()->SetActive(true);
    _spawnAnimationFsmOwner->RestartBehaviour();
}

Task<> GatheringResource::PlayDespawnAnimation() {
    if (SkipDeSpawnAnimation || !_deSpawnAnimationFsmOwner) co_return;
    // Must exist before the graph starts, since its completion, or the model being disabled, looks
    // for it to end the wait.
    const Task<> despawned = _deSpawnTaskCompletionSource.emplace().GetTask();
    _deSpawnAnimationFsmOwner->GetSceneObject()->SetActive(true);
    _deSpawnAnimationFsmOwner->StopBehaviour();
    _deSpawnAnimationFsmOwner->StartBehaviour({this, &GatheringResource::OnDeSpawnAnimationCompleted});
    co_await despawned;
    // Callers recycle the model, which must not leave its scene while that is being switched off or unloaded.
    if (IsDestroyed() || !GetSceneObject()->IsActiveInHierarchy()) co_await NextFrame();
}

void GatheringResource::OnDeSpawnAnimationCompleted() {
    OnModelDeSpawn.Raise();
    // Emptied before the result is set, because this runs both at the end of the animation and on
    // disabling. The second call finds nothing to complete, though the signal is raised again.
    if (const auto wait = std::exchange(_deSpawnTaskCompletionSource, std::nullopt)) wait->SetResult();
}

void GatheringResource::SyncParticleSystems(const GatheringResource& other) {
    for (std::size_t index = 0; index < _usedParticleSystems.size(); ++index) {
        ParticleSystem& own = *_usedParticleSystems[index];
        // Systems are paired by index. If the other copy has fewer, at() throws; any extra ones it
        // has are ignored.
        const ParticleSystem& model = *other._usedParticleSystems.at(index);
        own.Stop();
        own.SetSeed(model.Seed());
        own.SetPlaybackTime(model.PlaybackTime());
        own.Play();
    }
}

}  // namespace VEK::Pelora
