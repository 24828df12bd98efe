#pragma once

#include "world/entities/RecordConversion.h"

namespace VEK::Pelora {

/// On the entity of the rig that follows the player.
struct PlayerVirtualCamera {};
/// On the entity of the rig from which a scene's opening flight starts.
struct SceneOpeningVirtualCamera {};

class PlayerVirtualCameraConversion : public RecordConversion<PlayerVirtualCamera> {};
class SceneOpeningVirtualCameraConversion : public RecordConversion<SceneOpeningVirtualCamera> {};

}  // namespace VEK::Pelora
