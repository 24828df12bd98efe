#pragma once

#include <map>
#include <memory>

#include "engine/navigation/NavigationTypes.h"
#include "engine/scene/Component.h"

namespace Engine {

class NavigationMesh;

/// Where characters can walk in a scene. The packer bakes it, in world space, from the scene's colliders.
class NavigationSurface : public Component {
public:
    struct BakeSettings {
        static void Describe(Type<BakeSettings>& type);

        LayerMask layers = LayerMask::All();
        int defaultArea = kWalkableArea;
        float agentRadius = 0.8f;
        float agentHeight = 3.5f;
        float agentClimb = 0.6f;
        float maxSlope = 45;
        float cellSize = 0.4f;
        float cellHeight = 0.05f;
    };

    static void Describe(Type<NavigationSurface>& type);

    const BakeSettings& Settings() const { return _settings; }
    /// Searches weigh a length walked in the area by its cost, which is 1 unless set.
    void SetAreaCost(int area, float cost);

private:
    friend class Navigation;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    BakeSettings _settings;
    std::map<int, float> _areaCosts;
    std::vector<std::uint8_t> _baked;
    std::shared_ptr<NavigationMesh> _mesh;
};

/// Tells the baker how to treat the colliders of its object and of those below it.
class NavigationModifier : public Component {
public:
    static void Describe(Type<NavigationModifier>& type);

    int area = kNotWalkableArea;
    bool ignore = false;
};

/// Tells the baker to give an area to the ground inside a box.
class NavigationVolume : public Component {
public:
    static void Describe(Type<NavigationVolume>& type);

    int area = kNotWalkableArea;
    Vector3 center;
    Vector3 size{1};
};

}  // namespace Engine
