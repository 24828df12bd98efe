#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Tells the game that its UI has been brought up. Pointer events are delivered with or without one.
class UiEventSystem : public Component {
public:
    /// The one enabled last, if any.
    static Ref<UiEventSystem> Current();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace Engine
