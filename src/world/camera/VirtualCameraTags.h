#pragma once

namespace VEK::Pelora {

/// On the entity of the rig that follows the player.
struct PlayerVirtualCamera {};
/// On the entity of the rig from which a scene's opening flight starts.
struct SceneOpeningVirtualCamera {};

}  // namespace VEK::Pelora
