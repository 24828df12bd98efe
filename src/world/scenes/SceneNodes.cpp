/*
 * Implements the two scene nodes by reading the current SceneProperties from ISceneService on each
 * run, so they keep no state of their own.
 */
#include "world/scenes/SceneNodes.h"

#include "app/api/Toolbox.h"
#include "world/api/ISceneService.h"

namespace VEK::Pelora {

bool CheckForActiveSceneNode::OnCheck() {
    return Toolbox::Get<ISceneService>()->SceneProperties().SceneId == InSceneAsset->Id();
}

void GetSceneNameNode::OnExecute() {
    OutLocalizationKey.Set(Toolbox::Get<ISceneService>()->SceneProperties().SceneNameKey);
    EndAction(true);
}

}  // namespace VEK::Pelora
