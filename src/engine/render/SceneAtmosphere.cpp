/*
 * Copies the component's values over the world's Atmosphere when it is enabled. Disabling restores
 * nothing, so the last one enabled decides, and the copy does not follow later changes to the
 * component.
 */
#include "engine/render/SceneAtmosphere.h"

#include "engine/core/Global.h"

namespace Engine {

void Atmosphere::Describe(Type<Atmosphere>& type) {
    type.Field("ambientColor", &Atmosphere::ambientColor)
        .Field("ambientIntensity", &Atmosphere::ambientIntensity)
        .Field("fogColor", &Atmosphere::fogColor)
        .Field("fogDensity", &Atmosphere::fogDensity)
        .Field("fogStart", &Atmosphere::fogStart)
        .Field("skyTint", &Atmosphere::skyTint);
}

void SceneAtmosphere::Describe(Type<SceneAtmosphere>& type) {
    type.Field("atmosphere", &SceneAtmosphere::_atmosphere);
}

void SceneAtmosphere::OnEnabled() {
    Global<Atmosphere>() = _atmosphere;
}

}  // namespace Engine
