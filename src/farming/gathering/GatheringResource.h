#pragma once

#include <optional>

#include "engine/core/Callback.h"
#include "engine/core/Task.h"
#include "farming/api/MonoMaterialPropertiesExposer.h"
#include "world/api/SceneObjectToEcsLink.h"

namespace Engine {
class GraphOwner;
class ParticleSystem;
}  // namespace Engine

namespace VEK::Pelora {

/// On the model of a gather spot's resource: how it comes and goes.
class GatheringResource : public SceneObjectToEcsLink {
public:
    static void Describe(Type<GatheringResource>& type);

    bool IgnoreMaterialPropertiesExposer() const { return _ignoreMaterialPropertiesExposer; }
    const Ref<MonoMaterialPropertiesExposer>& MaterialPropertiesExposer() const { return _materialPropertiesExposer; }
    void SetAllComponents(Ref<MonoMaterialPropertiesExposer> exposer) { _materialPropertiesExposer = exposer; }

    void PlaySpawnAnimation();
    /// Also ends when the model is switched off or destroyed meanwhile.
    Task<> PlayDespawnAnimation();
    /// Lets its effects go on from where those of another copy of the same model are.
    void SyncParticleSystems(const GatheringResource& other);

    Signal<> OnModelDeSpawn;
    bool SkipDeSpawnAnimation = false;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { OnDeSpawnAnimationCompleted(); }
    void OnDeSpawnAnimationCompleted();

    std::vector<Ref<ParticleSystem>> _usedParticleSystems;
    bool _ignoreMaterialPropertiesExposer = false;
    Ref<MonoMaterialPropertiesExposer> _materialPropertiesExposer;
    Ref<GraphOwner> _spawnAnimationFsmOwner;
    Ref<GraphOwner> _deSpawnAnimationFsmOwner;
    std::optional<CompletionSource<>> _deSpawnTaskCompletionSource;
    Vector3 _originalScale{1};
};

}  // namespace VEK::Pelora
