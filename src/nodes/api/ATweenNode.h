/*
 * Gives tween nodes their common settings and, for vector targets, the whole execution. A concrete
 * vector node supplies only Current and StartTween; OnExecute is final and decides whether to
 * tween at all, then applies the relative and from modes.
 */
#pragma once

#include "app/api/Pelora.h"
#include "engine/graphs/TweenActionNode.h"

namespace VEK::Pelora {

/// The settings that the game's tween nodes share.
class ATweenNode : public TweenActionNode {
public:
    static void Describe(Type<ATweenNode>& type) {
        type.Field("delay", &ATweenNode::delay)
            .Field("duration", &ATweenNode::duration)
            .Field("IsFrom", &ATweenNode::IsFrom)
            .Field("easeType", &ATweenNode::ease)
            .Field("waitActionFinish", &ATweenNode::waitsForTween)
            .Field("completeOnKill", &ATweenNode::completeOnKill);
    }

    Parameter<bool> IsFrom{false};
};

/// A tween node that plays to, by or from a vector.
class AVectorTweenNode : public ATweenNode {
public:
    static void Describe(Type<AVectorTweenNode>& type) {
        type.Base<ATweenNode>()
            .Field("vector", &AVectorTweenNode::vector)
            .Field("Loops", &AVectorTweenNode::loops)
            .Field("LoopType", &AVectorTweenNode::loopType)
            .Field("relative", &AVectorTweenNode::relative);
    }

    Parameter<Vector3> vector;
    bool relative = false;

protected:
    virtual Vector3 Current() const = 0;
    virtual Tween StartTween(Vector3 end, float seconds) const = 0;

private:
    void OnExecute() final {
        // Ends at once with success when the target is already reached. The other modes must still
        // run: from (1, 2, 3), a relative (1, 2, 3) moves to (2, 4, 6), and a from tween starts at
        // the vector.
        if (!relative && !IsFrom.Get() && Approximately(Current(), vector.Get())) return EndAction(true);
        const Tween tween = StartTween(vector.Get(), duration.Get()).SetRelative(relative);
        Play(IsFrom.Get() ? tween.From() : tween);
    }
};

}  // namespace VEK::Pelora
