/*
 * Registers the raycaster conversion, the input reader and the three click systems, which set
 * their running order themselves with RunAfter.
 */
#include "world/input/WorldInputTypes.h"

#include "engine/core/TypeRegistry.h"
#include "world/api/InputReadingSystem.h"
#include "world/input/ClickSystems.h"
#include "world/input/InputRaycaster.h"

namespace VEK::Pelora {

void RegisterWorldInputTypes(TypeRegistry& types) {
    types.Add<InputRaycasterConversion, InputReadingSystem, ProcessInteractableSpotClickSystem,
              ProcessTerrainClickSystem, InputCleaningSystem>();
}

}  // namespace VEK::Pelora
