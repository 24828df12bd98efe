#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "presentation/api/LocalizationKey.h"

namespace VEK::Pelora {

/// Where the player stood when the application last left the foreground.
struct CharacterSavedPosition {
    int SceneId = 0;
    Engine::Vector3 Position;
    /// Euler angles.
    Engine::Vector3 Rotation;
};

/// A game scene and the way into it.
struct SceneProperties {
    int SceneId = 0;
    int SceneEntrySpotId = 0;
    /// The scene is destroyed when it is left, whatever room the cache has.
    bool ShouldAvoidCaching = false;
    /// Holds over the entry spot.
    std::optional<CharacterSavedPosition> CharacterPosition;
    /// Filled in by the switch.
    Engine::Ref<LocalizationKey> SceneNameKey;
};

}  // namespace VEK::Pelora
