#pragma once

#include "engine/navigation/BakedNavigation.h"
#include "engine/scene/DataAsset.h"

namespace Engine {

/// Where characters can walk in a scene, as the packer baked it from the scene's colliders.
class NavigationData : public DataAsset {
public:
    static void Describe(Type<NavigationData>& type);

    const BakedNavigation& Baked() const { return _baked; }
    const std::map<int, float>& AreaCosts() const { return _areaCosts; }

private:
    std::vector<std::uint8_t> _cells;
    BakedNavigation _baked;
    std::map<int, float> _areaCosts;
};

}  // namespace Engine
