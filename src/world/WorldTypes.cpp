#include "world/api/WorldTypes.h"

#include "world/animation/CharacterAnimationTypes.h"
#include "world/body/BodyTypes.h"
#include "world/camera/CameraTypes.h"
#include "world/destinations/DestinationTypes.h"
#include "world/entities/WorldEntityTypes.h"
#include "world/input/WorldInputTypes.h"
#include "world/movement/MovementTypes.h"
#include "world/nodes/WorldNodeTypes.h"
#include "world/terrain/TerrainAreaTypes.h"

namespace VEK::Pelora {

void RegisterWorldTypes(TypeRegistry& types) {
    RegisterCharacterAnimationTypes(types);
    RegisterBodyTypes(types);
    RegisterCameraTypes(types);
    RegisterDestinationTypes(types);
    RegisterWorldEntityTypes(types);
    RegisterWorldInputTypes(types);
    RegisterMovementTypes(types);
    RegisterWorldNodeTypes(types);
    RegisterTerrainAreaTypes(types);
}

}  // namespace VEK::Pelora
