/*
 * Adds the world's entity components, conversion steps and systems to the type registry in one
 * call. The second group holds the types of TransformSync.h, the third those for constant
 * rotation.
 */
#include "world/entities/WorldEntityTypes.h"

#include "engine/core/TypeRegistry.h"
#include "world/api/SceneObjectToEcsLink.h"
#include "world/entities/ConstantRotation.h"
#include "world/entities/ConvertEntityService.h"
#include "world/entities/DelayedPostUpdateCommandBufferSystem.h"
#include "world/entities/PlayerOwnershipConversion.h"
#include "world/entities/TransformSync.h"

namespace VEK::Pelora {

void RegisterWorldEntityTypes(TypeRegistry& types) {
    types.Add<DelayedPostUpdateCommandBufferSystem, SceneObjectToEcsLink, ConvertEntityService, EntityServiceConversion,
              PlayerOwnershipConversion>();
    // RecordConversion and GoeToComponentData are templates, so their concrete subclasses are
    // listed instead.
    types.Add<TranslationConversion, RotationConversion, CopySceneObjectToTranslationRotationConversion,
              CopySceneObjectToTranslationRotationSystem, GoeToCopyGoToTr, GoeToTrLocalToWorld>();
    types.Add<ConstantRotationConversion, ConstantRotationSystem>();
}

}  // namespace VEK::Pelora
