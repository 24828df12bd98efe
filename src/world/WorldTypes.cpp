/*
 * Gathers the type registration of the world's areas behind one call. The same registry passes by
 * reference through each area's own function, one after another, so the result is the sum of what
 * they add.
 */
#include "world/api/WorldTypes.h"

#include "world/animation/CharacterAnimationTypes.h"
#include "world/body/BodyTypes.h"
#include "world/calendar/CalendarTypes.h"
#include "world/camera/CameraTypes.h"
#include "world/daytime/DaytimeTypes.h"
#include "world/destinations/DestinationTypes.h"
#include "world/entities/WorldEntityTypes.h"
#include "world/input/WorldInputTypes.h"
#include "world/levels/LevelTypes.h"
#include "world/loading/LoadingTypes.h"
#include "world/movement/MovementTypes.h"
#include "world/naming/PlayerNameDialog.h"
#include "world/nodes/WorldNodeTypes.h"
#include "world/npcs/NpcTypes.h"
#include "world/profile/ProfileTypes.h"
#include "world/ranking/RankingTypes.h"
#include "world/scenes/SceneTypes.h"
#include "world/spawning/SpawningTypes.h"
#include "world/terrain/TerrainAreaTypes.h"

namespace VEK::Pelora {

// An area's types reach the registry through here only if its function is called below, so a new
// area needs its include and its call. For instance, the first call adds seven types, among them
// the system that feeds animators.
void RegisterWorldTypes(TypeRegistry& types) {
    RegisterCharacterAnimationTypes(types);
    RegisterBodyTypes(types);
    RegisterCameraTypes(types);
    RegisterDestinationTypes(types);
    RegisterWorldEntityTypes(types);
    RegisterWorldInputTypes(types);
    RegisterMovementTypes(types);
    RegisterNamingTypes(types);
    RegisterRankingTypes(types);
    RegisterWorldNodeTypes(types);
    RegisterProfileTypes(types);
    RegisterLevelTypes(types);
    RegisterTerrainAreaTypes(types);
    RegisterCalendarTypes(types);
    RegisterDaytimeTypes(types);
    RegisterLoadingTypes(types);
    RegisterNpcTypes(types);
    RegisterSceneTypes(types);
    RegisterSpawningTypes(types);
}

}  // namespace VEK::Pelora
