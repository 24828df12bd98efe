#pragma once

#include "app/api/Pelora.h"
#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "presentation/api/AudioAssetReference.h"

namespace Engine {
class BehaviourTreeOwner;
class RigidBody;
class Sprite;
class TrailRenderer;
}  // namespace Engine

namespace VEK::Pelora {

struct SinglePellet {
    Ref<Engine::Sprite> Sprite;
    std::int64_t Amount = 0;
    Vector3 SpawnPosition;
    Vector3 StartingVelocity;
    Ref<Pelora::AudioAssetReference> AudioAssetReference;
    bool IsXpPellet = false;
};

/// One flying icon. Its behaviour tree animates the flight from the described properties.
class RewardPellet : public Component {
public:
    static void Describe(Type<RewardPellet>& type);

    /// A flight that is still running ends without `OnStopped`.
    void StartAnimation(const SinglePellet& pellet);

    Signal<Ref<RewardPellet>> OnStopped;

    Vector3 StartingVelocity;
    int Amount = 0;
    Ref<Engine::Sprite> Sprite;
    Vector3 SpawnPosition;
    Ref<Pelora::AudioAssetReference> AudioAssetReference;
    const Ref<Engine::RigidBody>& RigidBody() const { return _rigidBody; }

private:
    void OnBehaviourCompleted(bool didSucceed);

    Ref<BehaviourTreeOwner> _owner;
    Ref<TrailRenderer> _trailRenderer;
    Ref<Engine::RigidBody> _rigidBody;
    bool _isAnimating = false;
};

}  // namespace VEK::Pelora
