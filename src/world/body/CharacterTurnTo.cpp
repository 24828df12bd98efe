/*
 * Turns a character towards the player when its menu opens and back when it closes. Opening stores
 * the starting rotation and the duration, and closing uses both, so it relies on an earlier
 * opening. Both do nothing while the character is in one of the ignored states.
 */
#include "world/body/CharacterTurnTo.h"

#include <algorithm>

#include "app/api/Toolbox.h"
#include "engine/tweens/TransformTweens.h"
#include "world/api/ISceneService.h"
#include "world/api/ScriptableNpcAnimationState.h"
#include "world/npcs/MonoNpcAnimationState.h"

namespace VEK::Pelora {

void CharacterTurnTo::Describe(Type<CharacterTurnTo>& type) {
    type.Field("_turnToPlayerTransform", &CharacterTurnTo::_turnToPlayerTransform)
        .Field("_ignoreTurnWhenInState", &CharacterTurnTo::_ignoreTurnWhenInState)
        .Field("_animationStateProvider", &CharacterTurnTo::_animationStateProvider);
}

void CharacterTurnTo::OnCreated() {
    // Fields left empty fall back to this object and to the state component beside it. If there is
    // no such component either, the character never counts as too busy.
    if (IsTurnToPlayerTransformNull()) _turnToPlayerTransform = GetSceneObject();
    if (IsAnimationStateProviderNull()) _animationStateProvider = GetComponent<MonoNpcAnimationState>();
}

bool CharacterTurnTo::IsTooBusyToTurn() const {
    if (!_animationStateProvider) return false;
    const Ref<ScriptableNpcAnimationState> state = _animationStateProvider->GetAnimationState();
    return std::ranges::any_of(_ignoreTurnWhenInState, [&](const auto& ignored) { return ignored == state; });
}

void CharacterTurnTo::OnWocMenuShow() {
    if (IsTooBusyToTurn()) return;
    const Vector3 player = Toolbox::Get<ISceneService>()->FindPlayerCharacterTransform()->Position();
    // Ends the previous turn before the angle and the starting rotation are read, so that they
    // don't come from a turn still in motion and two tweens don't drive one transform.
    _rotateSpotTween.Kill(true);
    // The duration grows with the angle, at a full circle per second: 90 degrees take 0.25
    // seconds.
    _lastRotationSpeed = Angle(_turnToPlayerTransform->Forward(), player - _turnToPlayerTransform->Position()) / 360;
    _startRotationValue = _turnToPlayerTransform->EulerAngles();
    _rotateSpotTween = TweenLookAt(_turnToPlayerTransform, player, _lastRotationSpeed);
}

void CharacterTurnTo::OnWocMenuHide() {
    if (IsTooBusyToTurn()) return;
    _rotateSpotTween.Kill(true);
    // The way back takes as long as the turn towards the player did.
    _rotateSpotTween = TweenRotation(_turnToPlayerTransform, FromEuler(_startRotationValue), _lastRotationSpeed);
}

}  // namespace VEK::Pelora
