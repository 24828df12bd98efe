/*
 * Gathers the water's materials once on creation and then writes the same blend value to each of
 * them at every time update.
 */
#include "world/daytime/DaytimeWaterSkyBlend.h"

#include <cmath>

#include "app/api/ShaderIds.h"
#include "engine/render/Renderer.h"

namespace VEK::Pelora {

void DaytimeWaterSkyBlend::Describe(Type<DaytimeWaterSkyBlend>& type) {
    type.Field("_renderer", &DaytimeWaterSkyBlend::_renderer);
}

void DaytimeWaterSkyBlend::UpdateEnvironmentTime(float dayTime) {
    // A triangle wave over the day: 0 gives |1 - 1| = 0, 0.25 gives |1 - 1.5| = 0.5, and 0.5 gives
    // |1 - 0| = 1.
    const float skyBlend = std::abs(1 - std::fmod((dayTime + 0.5f) * 2, 2.0f));
    for (const Ref<Material>& material : _materials) {
        if (material) material->SetFloat(ShaderIds::SkyBlend, skyBlend);
    }
}

void DaytimeWaterSkyBlend::OnCreated() {
    for (const Ref<Renderer>& renderer :
         _renderer ? std::vector{_renderer} : GetSceneObject()->GetComponentsInChildren<Renderer>()) {
        if (renderer->SharedMaterial()) _materials.push_back(renderer->OwnMaterial());
    }
}

}  // namespace VEK::Pelora
