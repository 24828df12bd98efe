#pragma once

#include "engine/scene/Component.h"
#include "engine/tweens/Tween.h"
#include "farming/api/IWocMenuStateObserver.h"

namespace VEK::Pelora {

class MonoNpcAnimationState;
class ScriptableNpcAnimationState;

/// Turns a character to the player while its context menu is open.
class CharacterTurnTo : public Component, public IWocMenuStateObserver {
public:
    static void Describe(Type<CharacterTurnTo>& type);

    void OnWocMenuShow() override;
    void OnWocMenuHide() override;

    bool IsTurnToPlayerTransformNull() const { return !_turnToPlayerTransform; }
    bool IsAnimationStateProviderNull() const { return !_animationStateProvider; }

private:
    void OnCreated() override;
    bool IsTooBusyToTurn() const;

    Ref<SceneObject> _turnToPlayerTransform;
    std::vector<Ref<ScriptableNpcAnimationState>> _ignoreTurnWhenInState;
    Ref<MonoNpcAnimationState> _animationStateProvider;

    Tween _rotateSpotTween;
    Vector3 _startRotationValue;
    /// The seconds of the last turn.
    float _lastRotationSpeed = 0;
};

}  // namespace VEK::Pelora
