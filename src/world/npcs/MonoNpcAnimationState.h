#pragma once

#include "app/api/Pelora.h"
#include "engine/scene/Component.h"
#include "world/api/ScriptableNpcAnimationState.h"

namespace VEK::Pelora {

/// Tells a character's graphs what it was placed to do.
class MonoNpcAnimationState : public Component {
public:
    /// May be empty, and stays when the component is disabled.
    const Ref<ScriptableNpcAnimationState>& GetAnimationState() const { return _animationState; }
    void SetAnimationState(Ref<ScriptableNpcAnimationState> state) {
        _animationState = std::move(state);
        _hasState = true;
    }
    /// From its placement until it is disabled.
    bool HasState() const { return _hasState; }

private:
    void OnDisabled() override { _hasState = false; }

    Ref<ScriptableNpcAnimationState> _animationState;
    bool _hasState = false;
};

}  // namespace VEK::Pelora
