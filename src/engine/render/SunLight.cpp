/*
 * Keeps the enabled suns in a shared list and answers which of them lights a set of layers.
 */
#include "engine/render/SunLight.h"

#include "engine/render/ActiveList.h"

namespace Engine {

void SunLight::Describe(Type<SunLight>& type) {
    type.Field("color", &SunLight::_color)
        .Field("intensity", &SunLight::_intensity)
        .Field("shadowStrength", &SunLight::_shadowStrength)
        .Field("shadowDistance", &SunLight::_shadowDistance)
        .Property("Color", &SunLight::_color)
        .Property("Intensity", &SunLight::_intensity);
}

Sunshine SunLight::SeenOn(LayerMask layers) {
    Sunshine seen;
    // There is no early exit, so a later match overwrites an earlier one. Without a match the
    // default Sunshine is returned.
    for (const Ref<SunLight>& sun : ActiveList<SunLight>::Items()) {
        if (!layers.Contains(sun->GetSceneObject()->Layer())) continue;
        // The strength is stored as given and held to 0 to 1 only here.
        seen = {sun->GetSceneObject()->Rotation() * kForward, sun->_color, sun->_intensity,
                Clamp01(sun->_shadowStrength), sun->_shadowDistance};
    }
    return seen;
}

void SunLight::OnEnabled() {
    ActiveList<SunLight>::Add(this);
}

void SunLight::OnDisabled() {
    ActiveList<SunLight>::Remove(this);
}

}  // namespace Engine
