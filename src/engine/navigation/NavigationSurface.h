#pragma once

#include <map>
#include <memory>

#include "engine/navigation/NavigationTypes.h"
#include "engine/scene/Component.h"

namespace Engine {

class NavigationData;
class NavigationMesh;

/// Makes baked navigation data the mesh that queries use while it is active. The mesh stays where it was baked.
class NavigationSurface : public Component {
public:
    static void Describe(Type<NavigationSurface>& type);

    /// The area of ground that no modifier or volume covers.
    int DefaultArea() const { return _defaultArea; }
    const std::map<int, float>& AreaCosts() const { return _areaCosts; }
    /// Searches weigh a length walked in the area by its cost, which is 1 unless set.
    void SetAreaCost(int area, float cost);
    /// Built at first use; null while the data's bundle is still loading.
    const std::shared_ptr<NavigationMesh>& Mesh();

private:
    friend class Navigation;

    void OnEnabled() override;
    void OnDisabled() override;

    Ref<NavigationData> _data;
    int _defaultArea = kWalkableArea;
    std::map<int, float> _areaCosts;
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
