/*
 * Adds the zoom receivers, the initializers for a scene's opening, the rig switcher and the
 * conversions that tag camera entities to the type registry passed in.
 */
#include "world/camera/CameraTypes.h"

#include "engine/core/TypeRegistry.h"
#include "world/camera/PinchZoomReceiver.h"
#include "world/camera/SceneOpening.h"
#include "world/camera/VirtualCameraSwitcher.h"
#include "world/camera/VirtualCameraTags.h"

namespace VEK::Pelora {

void RegisterCameraTypes(TypeRegistry& types) {
    types.Add<PinchZoomReceiver, PinchZoomPOVReceiver, ViewportInitializer, SceneOpeningInitializer,
              VirtualCameraSwitcher, PlayerVirtualCameraConversion, SceneOpeningVirtualCameraConversion>();
}

}  // namespace VEK::Pelora
