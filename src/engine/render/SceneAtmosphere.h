#pragma once

#include "engine/render/Lighting.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Makes its values the world's `Atmosphere` whenever it is enabled.
class SceneAtmosphere : public Component {
public:
    static void Describe(Type<SceneAtmosphere>& type);

protected:
    void OnEnabled() override;

private:
    Atmosphere _atmosphere;
};

}  // namespace Engine
