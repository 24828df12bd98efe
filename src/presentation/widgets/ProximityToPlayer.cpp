/*
 * Polls the player's distance through the update service while enabled, and raises a signal only
 * when nearness has changed since the last poll.
 */
#include "presentation/widgets/ProximityToPlayer.h"
#include "app/api/Toolbox.h"
#include "world/api/ISceneService.h"

namespace VEK::Pelora {

void ProximityToPlayer::Describe(Type<ProximityToPlayer>& type) {
    type.Field("_proximityDistance", &ProximityToPlayer::_proximityDistance)
        .Field("_proximityCheckInterval", &ProximityToPlayer::_proximityCheckInterval)
        .Property("IsInProximity", &ProximityToPlayer::IsInProximity);
}

void ProximityToPlayer::OnEnabled() {
    _proximityTransform = Toolbox::Get<ISceneService>()->FindPlayerCharacterTransform();
    if (!_proximityTransform) return;
    _updateService = Toolbox::Get<IUpdateService>();
    _updateService->AddUpdateCall(this, _proximityCheckInterval);
}

void ProximityToPlayer::StopWatching() {
    // Emptying the field first makes a repeated stop do nothing.
    if (const Ref<IUpdateService> ticker = std::exchange(_updateService, {})) ticker->RemoveUpdateCall(this);
}

void ProximityToPlayer::OnUpdate(float /*deltaTime*/) {
    if (!_proximityTransform) return StopWatching();
    // Squares are compared, which spares a square root: at the default distance of 5 the limit is
    // 25, and exactly 5 is not near.
    const bool isNear =
        SquaredLength(_proximityTransform->Position() - Position()) < _proximityDistance * _proximityDistance;
    if (isNear == _isInProximity) return;
    (isNear ? EnterProximity : LeaveProximity).Raise();
    // Set after Raise, so a listener called from within it still reads the previous state.
    _isInProximity = isNear;
}

}  // namespace VEK::Pelora
