/*
 * Adds the daytime data asset, the components, the conditions and the cheats to the type registry
 * in one chained call. A new type of this folder has to join the list to be registered here.
 */
#include "world/daytime/DaytimeTypes.h"

#include "engine/core/TypeRegistry.h"
#include "world/daytime/DaytimeActivator.h"
#include "world/daytime/DaytimeCheats.h"
#include "world/daytime/DaytimeConditions.h"
#include "world/daytime/DaytimeOverride.h"
#include "world/daytime/DaytimeWaterSkyBlend.h"
#include "world/daytime/EnvironmentManager.h"

namespace VEK::Pelora {

void RegisterDaytimeTypes(TypeRegistry& types) {
    types.Add<ScriptableDaytimeEnvironmentSettings, EnvironmentManager, DaytimeWaterSkyBlend, DaytimeActivator>()
        .Add<DaytimeCondition, DaytimeTriggerCondition, DaytimeOverride, EnvironmentTimeDebug>()
        .Add<DaytimeDisplay, DaytimeOverrideCheat, DaytimeDisplayCheat>();
}

}  // namespace VEK::Pelora
