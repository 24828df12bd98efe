/*
 * Hands a scene object back to the pool under its SourceTemplate, or destroys it when there is
 * none.
 */
#include "world/api/SceneObjectToEcsLink.h"

#include "app/api/IPoolingService.h"

namespace VEK::Pelora {

void SceneObjectToEcsLink::TryRecycle(const Ref<IPoolingService>& poolingService) {
    if (SourceTemplate) {
        poolingService->RecycleObject(SourceTemplate, GetSceneObject());
    } else {
        GetSceneObject()->Destroy();
    }
}

}  // namespace VEK::Pelora
