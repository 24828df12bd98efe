/*
 * Runs the context menu's view: showing it restarts its graph and closing it stops the graph. The
 * leaf particles are cut loose from the view on creation, so this class must also destroy them.
 */
#include "farming/spots/WorldObjectContextMenuWorldView.h"

#include "engine/graphs/GraphOwner.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scenes.h"

namespace VEK::Pelora {

void WorldObjectContextMenuWorldView::Describe(Type<WorldObjectContextMenuWorldView>& type) {
    type.Base<AUiViewNew>()
        .Field("_graphOwner", &WorldObjectContextMenuWorldView::_graphOwner)
        .Field("_leavesParticleSystem", &WorldObjectContextMenuWorldView::_leavesParticleSystem);
}

void WorldObjectContextMenuWorldView::OnCreated() {
    if (!_leavesParticleSystem) return;
    const Ref<SceneObject> leaves = _leavesParticleSystem->GetSceneObject();
    // With no parent and kept across scene loads, the leaves are removed only by OnDestroyed here.
    leaves->SetParent(nullptr, Keep::LocalPlacement);
    Scenes::Get().KeepAcrossLoads(leaves);
}

void WorldObjectContextMenuWorldView::OnDestroyed() {
    if (_leavesParticleSystem) _leavesParticleSystem->GetSceneObject()->Destroy();
}

void WorldObjectContextMenuWorldView::Show() {
    GetSceneObject()->SetActive(true);
    // Restarted, so that a view shown again begins its graph from the start.
    _graphOwner->RestartBehaviour();
}

Task<> WorldObjectContextMenuWorldView::OnClose() {
    _graphOwner->StopBehaviour();
    // Nothing is left to wait for, so closing can go on at once.
    return CompletedTask();
}

}  // namespace VEK::Pelora
