/*
 * Builds a mesh from baked data the first time Mesh() can, and keeps the area costs that go with
 * it. While enabled, a surface is listed with the global Navigation.
 */
#include "engine/navigation/NavigationSurface.h"

#include "engine/core/Global.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/NavigationData.h"

namespace Engine {

void NavigationSurface::Describe(Type<NavigationSurface>& type) {
    type.Field("data", &NavigationSurface::_data)
        .Field("defaultArea", &NavigationSurface::_defaultArea)
        .Field("areaCosts", &NavigationSurface::_areaCosts)
        .Shorthand("data");
}

void NavigationSurface::SetAreaCost(int area, float cost) {
    // Without a mesh the cost is only stored, and Mesh() applies it after building.
    if (_mesh) _mesh->SetAreaCost(area, cost);
    _areaCosts[area] = cost;
}

const std::shared_ptr<NavigationMesh>& NavigationSurface::Mesh() {
    if (!_mesh && _data) {
        _mesh = std::make_shared<NavigationMesh>(_data->Baked());
        // insert leaves existing keys alone, so costs set on the component win: with 5 here and 3
        // in the data for the same area, 5 stays.
        _areaCosts.insert(_data->AreaCosts().begin(), _data->AreaCosts().end());
        for (const auto& [area, cost] : _areaCosts) _mesh->SetAreaCost(area, cost);
    }
    return _mesh;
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
