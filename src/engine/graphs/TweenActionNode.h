#pragma once

#include "engine/graphs/ActionNode.h"
#include "engine/tweens/Tween.h"

namespace Engine {

/// Base of actions that play one tween. A derived class describes those of the settings that it offers.
class TweenActionNode : public ActionNode {
public:
    Parameter<float> delay{0};
    Parameter<float> duration{0.5f};
    Parameter<int> loops{0};
    Parameter<LoopType> loopType{LoopType::Restart};
    Ease ease = Ease::Linear;
    /// Otherwise the action ends at once, and the tween plays on by itself.
    bool waitsForTween = true;
    /// An interrupted action leaves its target at the tween's end.
    Parameter<bool> completeOnKill{true};

protected:
    /// Applies the settings, and sees to the end of the action.
    void Play(Tween tween);
    void OnUpdate() override;
    void OnStop() override;

private:
    Tween _tween;
};

}  // namespace Engine
