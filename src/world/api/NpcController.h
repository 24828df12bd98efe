#pragma once

#include <vector>

#include "app/api/IUpdateService.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class NavigationAgent;
class NavigationObstacle;
}  // namespace Engine

namespace VEK::Pelora {

class ScriptableAnimatorId;

/// Lets a character follow something at a distance, and fidget while it stands.
class NpcController : public Component, public IUpdateCallback {
public:
    /// Slower than this counts as standing.
    static constexpr float kStopSpeed = 0.1f;

    static void Describe(Type<NpcController>& type);

    /// With no target it stands, and is an obstacle to others again.
    void Follow(Ref<SceneObject> target);

    void OnUpdate(float deltaTime) override;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void PlayIdles(float now, float speed);
    void KeepDistance();

    /// Seconds between looks at the target.
    float _reaquiryRate = 0;
    /// The nearest and the farthest that it stays.
    Vector2 _followRange;
    /// The shortest and the longest pause between idle animations.
    Vector2 _idleDelayRange;
    std::vector<Ref<ScriptableAnimatorId>> _idleAnimatorIds;
    Ref<Animator> _animator;

    Ref<NavigationAgent> _agent;
    Ref<NavigationObstacle> _obstacle;
    Ref<SceneObject> _target;
    float _nextAquiry = 0;
    float _nextIdle = 0;
};

}  // namespace VEK::Pelora
