#pragma once

// The tags and records that the world and the farm share.

namespace VEK::Pelora {

struct Character {};
/// With `Character`, it marks the character that taps steer.
struct PlayerOwnership {};

/// The spot chosen by the last tap.
struct Selected {};
/// The spot's model is drawn highlighted.
struct Highlighted {};

/// The entity's model exists. Removing the tag asks for a new one.
struct Spawned {};
/// The server's data for the entity changed; the system that refreshes the entity removes the tag.
struct Updated {};
/// The entity's next change of model is to be animated.
struct AnimationPending {};

/// The entity's model is not loaded yet; spawn systems skip it.
struct AssetLoadingPending {
    enum class LoadingStatus { Pending, Started };

    LoadingStatus Status = LoadingStatus::Pending;
};

/// Asks for a switch to that scene, arriving at the entry with that unique id.
struct SceneSwitchRequest {
    int SceneId = 0;
    int SpotId = 0;
};

}  // namespace VEK::Pelora
