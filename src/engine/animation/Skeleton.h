#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// The objects that an animator's clips have moved so far. What the present clip leaves alone goes back to where it was
/// found.
class Skeleton {
public:
    /// From now on `Show` blends away from the pose that is shown now.
    void FreezePose();
    /// `weight` is the clip's share against the frozen pose. Without a clip, it shows the resting pose.
    void Show(SceneObject& root, const Ref<AnimationClip>& clip, float time, float weight);

private:
    /// One channel of one object.
    struct Joint {
        Ref<SceneObject> object;
        AnimationClip::Channel channel;
        Vector4 rest;
        Vector4 frozen;
        Vector4 shown;
        int track = -1;  ///< of the bound clip
    };

    void Bind(SceneObject& root, const Ref<AnimationClip>& clip);

    std::vector<Joint> _joints;
    Ref<AnimationClip> _boundClip;
};

}  // namespace Engine
