#pragma once

#include "presentation/api/AUiViewNew.h"

namespace Engine {
class GraphOwner;
class ParticleSystem;
}  // namespace Engine

namespace VEK::Pelora {

/// The menu that hangs over the selected spot. Its graph builds and drives the buttons.
class WorldObjectContextMenuWorldView : public AUiViewNew {
public:
    static void Describe(Type<WorldObjectContextMenuWorldView>& type);

    void Show();
    Task<> OnClose() override;

private:
    void OnCreated() override;
    void OnDestroyed() override;

    Ref<GraphOwner> _graphOwner;
    /// Lives apart from the view, so that its particles fly on after the menu has closed.
    Ref<ParticleSystem> _leavesParticleSystem;
};

}  // namespace VEK::Pelora
