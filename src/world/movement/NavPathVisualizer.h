#pragma once

#include "app/api/Pelora.h"
#include "engine/scene/Component.h"

namespace Engine {
class Material;
class NavigationAgent;
}  // namespace Engine

namespace VEK::Pelora {

/// The developer command that draws the paths of the characters other than the player.
class NavPathVisualizer : public Component {
public:
    static void Describe(Type<NavPathVisualizer>& type);

    void AddCheats();
    void RemoveCheats();
    void ShowNavPaths(bool show);

private:
    void OnFrame() override;

    Ref<Material> _material;
    std::vector<Ref<NavigationAgent>> _agents;
};

}  // namespace VEK::Pelora
