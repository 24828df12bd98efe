#pragma once

#include "engine/render/ActiveList.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Tells the game that its UI has been brought up. Pointer events are delivered with or without one.
class UiEventSystem : public Component {
public:
    static bool Exists() { return !ActiveList<UiEventSystem>::Items().empty(); }

protected:
    void OnEnabled() override { ActiveList<UiEventSystem>::Add(this); }
    void OnDisabled() override { ActiveList<UiEventSystem>::Remove(this); }
};

}  // namespace Engine
