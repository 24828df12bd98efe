#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Where the world is heard from; its object's +X is the right ear. Of several, the one enabled last counts. With none,
/// the world is heard from the origin.
class AudioListener : public Component {
protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace Engine
