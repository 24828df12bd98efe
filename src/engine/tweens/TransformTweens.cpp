/*
 * Builds tweens of a scene object's transform, mostly by pairing a getter with its setter through
 * TweenProperty. Local angles need a channel of their own, and looking at a point becomes a world
 * rotation tween.
 */
#include "engine/tweens/TransformTweens.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

Tween TweenPosition(const Ref<SceneObject>& object, Vector3 end, float seconds) {
    return TweenProperty(object, &SceneObject::Position, &SceneObject::SetPosition, end, seconds);
}

Tween TweenLocalPosition(const Ref<SceneObject>& object, Vector3 end, float seconds) {
    return TweenProperty(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, end, seconds);
}

Tween TweenScale(const Ref<SceneObject>& object, Vector3 end, float seconds) {
    return TweenProperty(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, end, seconds);
}

Tween TweenRotation(const Ref<SceneObject>& object, Quaternion end, float seconds) {
    return TweenProperty(object, &SceneObject::Rotation, &SceneObject::SetRotation, end, seconds);
}

Tween TweenLocalAngles(const Ref<SceneObject>& object, Vector3 degrees, float seconds) {
    // The plain pointer does not keep the object alive; the playback checks its target before it
    // uses the channel.
    SceneObject* target = &*object;
    TweenChannel channel{[target] { return TweenNumbers(ToEuler(target->LocalRotation())); },
                         [target](Vector4 angles) { target->SetLocalRotation(FromEuler(Vector3(angles))); },
                         TweenChannel::Kind::Angles};
    return Tween::Start(object, std::move(channel), TweenNumbers(degrees), seconds);
}

Tween TweenLookAt(const Ref<SceneObject>& object, Vector3 point, float seconds) {
    // Dropping the height leaves a level direction: an offset of (3, 5, 4) becomes (0.6, 0, 0.8).
    // It is worked out once, so later movement of the object is not followed.
    const Vector3 direction = Normalized((point - object->Position()) * Vector3(1, 0, 1));
    return TweenRotation(object, direction == Vector3() ? object->Rotation() : LookRotation(direction), seconds);
}

}  // namespace Engine
