/*
 * Writes the sampled or resting pose of an animator's objects, blended with a frozen one during a
 * fade. Show binds the clip's tracks to joints when the clip changes, then works out each joint's
 * value and writes those that differ from the last. Joints are added but never removed, so that
 * objects moved by an earlier clip can return to rest.
 */
#include "engine/animation/Skeleton.h"

#include <algorithm>

namespace Engine {
namespace {

using Channel = AnimationClip::Channel;

Vector4 ToNumbers(Quaternion rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}
Quaternion ToRotation(Vector4 numbers) {
    // The quaternion's constructor takes w first, while the vector stores it last. Normalizing is
    // needed because track numbers need not have length 1.
    return glm::normalize(Quaternion(numbers.w, numbers.x, numbers.y, numbers.z));
}

Vector4 Read(const SceneObject& object, Channel channel) {
    if (channel == Channel::Rotation) return ToNumbers(object.LocalRotation());
    // The unused fourth number is 0.
    return {channel == Channel::Position ? object.LocalPosition() : object.LocalScale(), 0};
}

void Write(SceneObject& object, Channel channel, Vector4 value) {
    switch (channel) {
        case Channel::Position: return object.SetLocalPosition(Vector3(value));
        case Channel::Rotation: return object.SetLocalRotation(ToRotation(value));
        case Channel::Scale: return object.SetLocalScale(Vector3(value));
    }
}

Vector4 Blend(Channel channel, Vector4 from, Vector4 to, float weight) {
    // Also catches weights above 1, which would overshoot the target. Below that, from 2 to 4 at
    // weight 0.25 gives 2.5, while rotations turn along the arc.
    if (weight >= 1) return to;
    return channel == Channel::Rotation ? ToNumbers(Slerp(ToRotation(from), ToRotation(to), weight))
                                        : from + (to - from) * weight;
}

Ref<SceneObject> FindTarget(SceneObject& root, const std::string& path) {
    if (path.empty()) return &root;
    if (Ref<SceneObject> exact = root.Find(path)) return exact;
    // Falls back to the last piece of the path anywhere below the root: 'Hips/Spine' looks for
    // 'Spine'. Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole
    // path.
    return root.FindDescendant(path.substr(path.rfind('/') + 1));
}

}  // namespace

void Skeleton::FreezePose() {
    for (Joint& joint : _joints) joint.frozen = joint.shown;
}

void Skeleton::Show(SceneObject& root, const Ref<AnimationClip>& playing, float time, float weight) {
    // A clip has no tracks while the bundle of its source is not open.
    const Ref<AnimationClip> clip = playing && !playing->Tracks().empty() ? playing : nullptr;
    if (clip != _boundClip) Bind(root, clip);
    for (Joint& joint : _joints) {
        const Vector4 target = clip && joint.track >= 0 ? clip->Tracks()[joint.track].Sample(time) : joint.rest;
        const Vector4 value = Blend(joint.channel, joint.frozen, target, weight);
        // Compares with what was last written, not with the object, so a joint whose value stands
        // still is left to whatever else moves it.
        if (value == joint.shown || !joint.object) continue;
        joint.shown = value;
        Write(*joint.object, joint.channel, value);
    }
}

void Skeleton::Bind(SceneObject& root, const Ref<AnimationClip>& clip) {
    _boundClip = clip;
    // Joints the new clip has no track for stay at -1, and Show leads them back to rest.
    for (Joint& joint : _joints) joint.track = -1;
    if (!clip) return;
    for (int i = 0; i < std::ssize(clip->Tracks()); ++i) {
        const AnimationClip::Track& track = clip->Tracks()[i];
        const Ref<SceneObject> object = FindTarget(root, track.path);
        if (!object) continue;  // clips are shared by figures that lack some of the parts
        const auto known = std::ranges::find_if(
            _joints, [&](const Joint& joint) { return joint.object == object && joint.channel == track.channel; });
        if (known != _joints.end()) {
            known->track = i;
        } else {
            // Read only once, before any clip has moved this channel; read later, an animated pose
            // would pass for the resting one. It also serves as the frozen pose, so a fade in
            // progress starts from where the object was found.
            const Vector4 rest = Read(*object, track.channel);
            _joints.push_back({object, track.channel, rest, rest, rest, i});
        }
    }
}

}  // namespace Engine
