/*
 * Adds the well building, its collect action and the well info task to the type registry in a
 * single call.
 */
#include "farming/wells/WellTypes.h"

#include "engine/core/TypeRegistry.h"
#include "farming/wells/GetWellInfoTask.h"
#include "farming/wells/MonoInteractableCollectWaterAction.h"
#include "farming/wells/MonoWellBuilding.h"

namespace VEK::Pelora {

void RegisterWellTypes(TypeRegistry& types) {
    types.Add<MonoWellBuilding, MonoInteractableCollectWaterAction, GetWellInfoTask>();
}

}  // namespace VEK::Pelora
