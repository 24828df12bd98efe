#include "app/api/AppTypes.h"

#include "app/api/IApplicationLifecycleService.h"
#include "app/api/RecycleOnDisable.h"
#include "app/api/ScriptableGameEvent.h"
#include "app/api/ValueAssets.h"
#include "app/events/EventHandler.h"
#include "app/events/MonoEventsDispatcher.h"
#include "app/pooling/Pools.h"
#include "app/toolbox/MonoToolbox.h"
#include "app/update/MonoUpdateService.h"
#include "app/update/TimeService.h"
#include "engine/core/TypeRegistry.h"

namespace VEK::Pelora {

void RegisterAppTypes(TypeRegistry& types) {
    types.Add<MonoToolbox, AddToToolboxInitializer, MonoUpdateService, TimeService>();
    types.Add<MonoEventsDispatcher, EventHandler, ScriptableGameEvent>();
    types.Add<MonoPoolingService, PoolComponent, SceneObjectPool, RecycleOnDisable>();
    types.Add<ScriptableString, ScriptableAssetGuid, ScriptableSpriteGuid, ScriptableViewGuid>();
}

}  // namespace VEK::Pelora
