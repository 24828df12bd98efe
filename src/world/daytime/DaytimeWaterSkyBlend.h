#pragma once

#include "world/daytime/ADaytimeUpdater.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace VEK::Pelora {

/// Lets water mirror more of the sky by day: none at midnight, all at noon.
class DaytimeWaterSkyBlend : public ADaytimeUpdater {
public:
    static void Describe(Type<DaytimeWaterSkyBlend>& type);

    void UpdateEnvironmentTime(float dayTime) override;

private:
    void OnCreated() override;

    /// Unless set, those of its own object and below it, since a lake is cut into tiles.
    Ref<Renderer> _renderer;
    std::vector<Ref<Material>> _materials;
};

}  // namespace VEK::Pelora
