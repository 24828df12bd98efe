#pragma once

#include "engine/tweens/Tween.h"

namespace Engine {

class SceneObject;

Tween TweenPosition(const Ref<SceneObject>& object, Vector3 end, float seconds);
Tween TweenLocalPosition(const Ref<SceneObject>& object, Vector3 end, float seconds);
Tween TweenScale(const Ref<SceneObject>& object, Vector3 end, float seconds);
/// In the world, the shortest way.
Tween TweenRotation(const Ref<SceneObject>& object, Quaternion end, float seconds);
/// Each angle goes the shortest way; a relative tween turns by the whole amount, also beyond a full turn.
Tween TweenLocalAngles(const Ref<SceneObject>& object, Vector3 degrees, float seconds);
/// Turns about the vertical axis until the object faces the point. Straight above or below, it stays as it is.
Tween TweenLookAt(const Ref<SceneObject>& object, Vector3 point, float seconds);

}  // namespace Engine
