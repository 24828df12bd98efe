#pragma once

#include "engine/navigation/BakedNavigation.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/scene/DataAsset.h"

namespace Engine {

/// Where characters can walk in a scene, as the packer baked it from the scene's colliders.
class NavigationData : public DataAsset {
public:
    static void Describe(Type<NavigationData>& type);

    const BakedNavigation& Baked() const { return _baked; }
    /// The area of ground that no modifier or volume covers.
    int DefaultArea() const { return _defaultArea; }

private:
    std::vector<std::uint8_t> _cells;
    BakedNavigation _baked;
    int _defaultArea = kWalkableArea;
};

}  // namespace Engine
