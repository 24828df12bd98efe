/*
 * Plays one pellet's flight by filling the properties that its behaviour tree reads and then
 * starting the tree. When the tree completes, the trail is switched off and OnStopped tells the
 * listener that the pellet is free for reuse.
 */
#include "farming/pellets/RewardPellet.h"

#include "engine/graphs/BehaviourTree.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Sprite.h"
#include "engine/render/TrailRenderer.h"

namespace VEK::Pelora {

void RewardPellet::Describe(Type<RewardPellet>& type) {
    type.Field("_owner", &RewardPellet::_owner)
        .Field("_trailRenderer", &RewardPellet::_trailRenderer)
        .Field("_rigidBody", &RewardPellet::_rigidBody)
        .Property("RigidBody", &RewardPellet::RigidBody)
        .Property("StartingVelocity", &RewardPellet::StartingVelocity)
        .Property("Amount", &RewardPellet::Amount)
        .Property("Sprite", &RewardPellet::Sprite)
        .Property("SpawnPosition", &RewardPellet::SpawnPosition)
        .Property("AudioAssetReference", &RewardPellet::AudioAssetReference);
}

void RewardPellet::StartAnimation(const SinglePellet& pellet) {
    // Cleared before the stop, so that a completion caused by stopping the old flight does not
    // raise OnStopped and give away a pellet about to fly again.
    _isAnimating = false;
    _owner->StopBehaviour();

    _isAnimating = true;
    Amount = static_cast<int>(pellet.Amount);
    Sprite = pellet.Sprite;
    SpawnPosition = pellet.SpawnPosition;
    AudioAssetReference = pellet.AudioAssetReference;
    StartingVelocity = pellet.StartingVelocity;
    _owner->StartBehaviour({this, &RewardPellet::OnBehaviourCompleted});
    if (!_trailRenderer) return;
    // Drops the trail of the last flight, which would otherwise stretch to the new start.
    _trailRenderer->Clear();
    _trailRenderer->SetEnabled(true);
}

void RewardPellet::OnBehaviourCompleted(bool) {
    if (_trailRenderer) _trailRenderer->SetEnabled(false);
    Sprite = nullptr;
    AudioAssetReference = nullptr;
    // Raised last, since the listener may recycle the pellet.
    if (_isAnimating) OnStopped.Raise(this);
}

}  // namespace VEK::Pelora
