#include "engine/navigation/NavigationSurface.h"

#include "engine/core/Global.h"
#include "engine/navigation/BakedNavigation.h"
#include "engine/navigation/Navigation.h"

namespace Engine {

void NavigationSurface::BakeSettings::Describe(Type<BakeSettings>& type) {
    type.Field("layers", &BakeSettings::layers)
        .Field("defaultArea", &BakeSettings::defaultArea)
        .Field("agentRadius", &BakeSettings::agentRadius)
        .Field("agentHeight", &BakeSettings::agentHeight)
        .Field("agentClimb", &BakeSettings::agentClimb)
        .Field("maxSlope", &BakeSettings::maxSlope)
        .Field("cellSize", &BakeSettings::cellSize)
        .Field("cellHeight", &BakeSettings::cellHeight);
}

void NavigationSurface::Describe(Type<NavigationSurface>& type) {
    type.Field("bake", &NavigationSurface::_settings)
        .Field("areaCosts", &NavigationSurface::_areaCosts)
        .Field("baked", &NavigationSurface::_baked);
}

void NavigationSurface::SetAreaCost(int area, float cost) {
    if (_mesh) _mesh->SetAreaCost(area, cost);
    _areaCosts[area] = cost;
}

void NavigationSurface::OnCreated() {
    _mesh = std::make_shared<NavigationMesh>(BakedNavigation::FromBytes(_baked));
    for (const auto& [area, cost] : _areaCosts) _mesh->SetAreaCost(area, cost);
}

void NavigationSurface::OnEnabled() {
    Global<Navigation>()._surfaces.emplace_back(this);
}

void NavigationSurface::OnDisabled() {
    std::erase(Global<Navigation>()._surfaces, Ref(this));
}

void NavigationModifier::Describe(Type<NavigationModifier>& type) {
    type.Field("area", &NavigationModifier::area).Field("ignore", &NavigationModifier::ignore);
}

void NavigationVolume::Describe(Type<NavigationVolume>& type) {
    type.Field("area", &NavigationVolume::area)
        .Field("center", &NavigationVolume::center)
        .Field("size", &NavigationVolume::size);
}

}  // namespace Engine
